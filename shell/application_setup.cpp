#include "shell/application_setup.h"

#include "platform/fonts.h"
#include "resources/resources.h"
#include "shell/keyboard_style.h"

#include <QApplication>

namespace vexlore {

void SetUpApplication()
{
    QApplication::setWindowIcon(ProgramIcon());
    InstallFontSubstitutes();
    QApplication::setStyle(new KeyboardStyle);
}

} // namespace vexlore
