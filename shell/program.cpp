#include "shell/program.h"

#include "platform/application_folder.h"
#include "platform/desktop_link_opener.h"
#include "platform/disk_file_check.h"
#include "platform/file_name_key.h"
#include "platform/platform.h"
#include "platform/process_end.h"
#include "platform/process_launcher.h"
#include "platform/qt_message_boxes.h"
#include "platform/system_registry.h"
#include "quiz_data/clock_random.h"
#include "shell/application_setup.h"
#include "shell/main_window.h"
#include "translations/language.h"

#include <QApplication>
#include <QLocale>

namespace vexlore {

int RunProgram(int& argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();
    // Before any window is built, so that every text is made in the user's language.
    const std::filesystem::path appFolder = ApplicationFolder();
    const Language language = ChooseLanguage(QLocale::system().uiLanguages());
    InstallTranslations(language, appFolder);

    QtMessageBoxes messages;
    ProcessEnd programEnd;
    DesktopLinkOpener links;
    SystemRegistry registry;
    ProcessLauncher programs;
    DiskFileCheck files;
    Platform platform{messages, programEnd, links, registry, programs, files};
    ClockRandom random;

    MDIForm1 mainWindow(platform, appFolder, random);
    mainWindow.Quiz().SetNameKey(FileNameKey);
    mainWindow.Quiz().SetPreferredList(ProvinceListFor(language));
    mainWindow.MDIForm_Load();
    mainWindow.showMaximized();
    return QApplication::exec();
}

} // namespace vexlore
