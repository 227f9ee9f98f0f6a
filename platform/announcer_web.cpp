#include "platform/desktop_services.h"
#include "platform/spoken_changes.h"

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessible>
#include <QWidget>
#endif

namespace vexlore {

std::unique_ptr<SpokenChanges> DesktopServices::MakeSpokenChanges()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The page's screen reader hears Qt's announcement, polite: after what it is saying.
    return std::make_unique<SpokenChanges>([](QWidget& focus, const QString& text) {
        QAccessibleAnnouncementEvent event(&focus, text);
        QAccessible::updateAccessibility(&event);
    });
#else
    return std::make_unique<SpokenChanges>(SpokenChanges::Speak{});
#endif
}

} // namespace vexlore
