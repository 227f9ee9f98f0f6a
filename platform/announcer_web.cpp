#include "platform/desktop_services.h"
#include "platform/spoken_changes.h"

#include <QString>

#include <emscripten/val.h>

namespace vexlore {

std::unique_ptr<SpokenChanges> DesktopServices::MakeSpokenChanges()
{
    // Qt's browser platform drops an announcement: it hands the page's screen reader only the
    // controls. The page's own live region, which a screen reader speaks politely, after what it
    // is saying, each time its words change (packaging/web/index.html).
    return std::make_unique<SpokenChanges>([](QWidget&, const QString& text) {
        emscripten::val document = emscripten::val::global("document");
        emscripten::val region = document.call<emscripten::val>("getElementById", std::string("spoken"));
        if (region.isNull())
            return; // a page of another making: nothing to speak through
        region.set("textContent", text.toStdString());
    });
}

} // namespace vexlore
