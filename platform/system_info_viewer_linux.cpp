/*
 * Searches the PATH for a system information program, preferring hardinfo to kinfocenter, and
 * yields nullopt when neither is found.
 */
#include "platform/desktop_services.h"

#include <QStandardPaths>

namespace vexlore {

std::optional<QString> DesktopServices::ViewerPath()
{
    for (const char* name : {"hardinfo", "kinfocenter"}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty())
            return program;
    }
    return std::nullopt;
}

} // namespace vexlore
