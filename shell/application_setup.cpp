#include "shell/application_setup.h"

#include "platform/fonts.h"
#include "resources/resources.h"
#include "shell/keyboard_style.h"

#include <QApplication>
#include <QGuiApplication>

namespace vexlore {

void SetUpApplication()
{
    QApplication::setWindowIcon(ProgramIcon(qApp->devicePixelRatio()));
    // Lets a desktop match the windows with the installed menu entry, <id>.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral(VEXLORE_APP_ID));
    InstallFontSubstitutes();
    QApplication::setStyle(new KeyboardStyle);
}

} // namespace vexlore
