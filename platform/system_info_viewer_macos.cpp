/*
 * Looks for the System Information program file at two fixed places, /System/Applications first,
 * and yields nullopt when neither has it.
 */
#include "platform/desktop_services.h"

#include <QFileInfo>

namespace vexlore {

std::optional<QString> DesktopServices::ViewerPath()
{
    for (const char* candidate :
         {"/System/Applications/Utilities/System Information.app/Contents/MacOS/System Information",
          "/Applications/Utilities/System Information.app/Contents/MacOS/System Information"}) {
        const QFileInfo program(QString::fromUtf8(candidate));
        // Folders can carry the execute permission too, hence both tests.
        if (program.isFile() && program.isExecutable())
            return program.filePath();
    }
    return std::nullopt;
}

} // namespace vexlore
