#include "platform/desktop_services.h"

#include "failure/failure.h"

namespace vexlore {

void DesktopServices::Start(const QString& path)
{
    // A page cannot start programs of the computer it runs on.
    throw Failure("vexlore::DesktopServices",
                  QT_TRANSLATE_NOOP("vexlore::DesktopServices", "Cannot start the program \"%1\"."),
                  {Failure::Shown(path.toStdString())});
}

} // namespace vexlore
