#include "platform/desktop_services.h"

#include "failure/failure.h"

#include <QProcess>
#include <QStringList>

namespace vexlore {

void DesktopServices::Start(const QString& path)
{
    // An empty path would otherwise be left to QProcess to reject with only a warning.
    if (path.isEmpty() || !QProcess::startDetached(path, QStringList()))
        throw Failure("vexlore::DesktopServices",
                      QT_TRANSLATE_NOOP("vexlore::DesktopServices", "Cannot start the program \"%1\"."),
                      {Failure::Shown(path.toStdString())});
}

} // namespace vexlore
