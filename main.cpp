#include "platform/application_folder.h"
#include "platform/desktop_link_opener.h"
#include "platform/disk_file_check.h"
#include "platform/fonts.h"
#include "platform/platform.h"
#include "platform/process_end.h"
#include "platform/process_launcher.h"
#include "platform/qt_message_boxes.h"
#include "platform/system_registry.h"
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
    vexlore::DesktopLinkOpener links;
    vexlore::SystemRegistry registry;
    vexlore::ProcessLauncher programs;
    vexlore::DiskFileCheck files;
    vexlore::Platform platform{messages, programEnd, links, registry, programs, files};
    vexlore::ClockRandom random;

    vexlore::MDIForm1 mainWindow(platform, vexlore::ApplicationFolder(), random);
    mainWindow.MDIForm_Load();
    mainWindow.showMaximized();
    return QApplication::exec();
}
