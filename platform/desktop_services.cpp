#include "platform/process_launcher.h"

#include <QProcess>

#include <stdexcept>

namespace vexlore {

void ProcessLauncher::Start(const QString& path)
{
    // An empty path would otherwise be left to QProcess to reject with only a warning.
    if (path.isEmpty() || !QProcess::startDetached(path, QStringList()))
        throw std::runtime_error("Cannot start the program \"" + path.toStdString() + "\".");
}

} // namespace vexlore
