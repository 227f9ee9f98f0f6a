#include "shell/program.h"

#include "platform/application_folder.h"
#include "platform/desktop_link_opener.h"
#include "platform/disk_file_check.h"
#include "platform/platform.h"
#include "platform/process_end.h"
#include "platform/process_launcher.h"
#include "platform/qt_message_boxes.h"
#include "platform/system_registry.h"
#include "quiz_data/clock_random.h"
#include "shell/application_setup.h"
#include "shell/main_window.h"

#include <QApplication>

namespace vexlore {

int RunProgram(int& argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();
    // Before any window is built, so that every text is made in the user's language.
    const std::filesystem::path appFolder = ApplicationFolder();
    const Language language = SetUpLanguage(appFolder);

    QtMessageBoxes messages;
    ProcessEnd programEnd;
    DesktopLinkOpener links;
    SystemRegistry registry;
    ProcessLauncher programs;
    DiskFileCheck files;
    Platform platform{messages, programEnd, links, registry, programs, files};
    ClockRandom random;

    MDIForm1 mainWindow(platform, appFolder, random);
    SetUpQuiz(mainWindow.Quiz(), language);
    mainWindow.MDIForm_Load();
    mainWindow.showMaximized();
    return QApplication::exec();
}

} // namespace vexlore
