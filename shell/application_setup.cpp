#include "shell/application_setup.h"

#include "platform/fonts.h"
#include "resources/resources.h"

#include <QApplication>

namespace vexlore {

void SetUpApplication()
{
    QApplication::setWindowIcon(ProgramIcon(qApp->devicePixelRatio()));
    InstallFontSubstitutes();
}

} // namespace vexlore
