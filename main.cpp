#include "platform/application_folder.h"
#include "platform/fonts.h"
#include "platform/platform.h"
#include "platform/process_end.h"
#include "platform/qt_message_boxes.h"
#include "quiz_data/clock_random.h"
#include "resources/resources.h"
#include "shell/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(vexlore::ProgramIcon());
    vexlore::InstallFontSubstitutes();

    vexlore::QtMessageBoxes messages;
    vexlore::ProcessEnd programEnd;
    vexlore::Platform platform{messages, programEnd};
    vexlore::ClockRandom random;

    vexlore::MDIForm1 mainWindow(platform, vexlore::ApplicationFolder(), random);
    mainWindow.MDIForm_Load();
    mainWindow.showMaximized();
    return QApplication::exec();
}
