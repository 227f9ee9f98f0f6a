#include "platform/desktop_services.h"

#include <QCoreApplication>
#include <QString>

#include <emscripten.h>

namespace vexlore {

void DesktopServices::End(int status)
{
    const QString name = QCoreApplication::applicationName();
    const QByteArray ended = QCoreApplication::translate("vexlore::ProgramEnd", "%1 has ended.").arg(name).toUtf8();
    const QByteArray again = QCoreApplication::translate("vexlore::ProgramEnd", "Start %1 again").arg(name).toUtf8();
    // The page owns its look: it is told the texts, in the user's language, and takes the
    // program's picture away (packaging/web/index.html).
    EM_ASM({
        document.dispatchEvent(new CustomEvent("vexlore-ended", {
            detail: {status: $0, message: UTF8ToString($1), again: UTF8ToString($2)}
        }));
    }, status, ended.constData(), again.constData());
    // The runtime stops: no timer or event reaches the program any more, and the handler that
    // called does not go on.
    emscripten_force_exit(status);
}

} // namespace vexlore
