#include "shell/program.h"

#include "failure/failure.h"
#include "platform/application_folder.h"
#include "platform/command_line_answer.h"
#include "platform/desktop_services.h"
#include "platform/failure_report.h"
#include "platform/file_name_key.h"
#include "platform/platform.h"
#include "quiz_data/clock_random.h"
#include "shell/application_setup.h"
#include "shell/command_line.h"
#include "shell/folder_check_answer.h"
#include "shell/frame_display.h"
#include "shell/main_window.h"
#include "translations/language.h"

#include <QApplication>
#include <QCoreApplication>

#include <exception>
#include <filesystem>

namespace vexlore {

namespace {

// Answers a line that asks for no window, read again for its texts now that its language is
// installed, and ends the program (on Windows once the answer's box is closed).
void AnswerLine(Platform& platform, QtOptions qtOptions)
{
    const CommandLine commandLine = ReadCommandLine(QCoreApplication::arguments(), qtOptions);
    switch (commandLine.request) {
    case CommandLine::Request::Check: {
        const FolderCheckAnswer check = CheckFolderAnswer(commandLine.folder);
        AnswerCommandLine(platform, check.text, check.status, AnswerKind::Asked);
        break;
    }
    case CommandLine::Request::Mistake:
        AnswerCommandLine(platform, commandLine.text, CommandLineMistakeStatus, AnswerKind::Mistake);
        break;
    case CommandLine::Request::Run:
    case CommandLine::Request::Help:
    case CommandLine::Request::Version:
        AnswerCommandLine(platform, commandLine.text, 0, AnswerKind::Asked);
        break;
    }
}

// Answers a line that asks for no window (the help, the version, a check, a mistake) before
// anything touches the window system, so that it is answered with no display at all; returns when
// the line asks for the windows. Qt's own options are still in the line here, and are left to the
// application.
void AnswerBeforeWindows(int& argc, char* argv[])
{
    if (argc <= 1)
        return;
    const QCoreApplication core(argc, argv);
    const CommandLine commandLine = ReadCommandLine(QCoreApplication::arguments(), QtOptions::StillIn);
    if (commandLine.request == CommandLine::Request::Run)
        return;
    // The program's folder only adds Qt's texts kept beside the program; without it, the
    // answer is still given.
    std::filesystem::path appFolder;
    try {
        appFolder = ApplicationFolder();
    } catch (const Failure&) {
    }
    SetUpLanguage(appFolder, commandLine.language);
    DesktopServices desktop;
    Platform platform = desktop.Services();
    AnswerLine(platform, QtOptions::StillIn);
}

} // namespace

int RunProgram(int& argc, char* argv[])
{
    KeepFromStartingSessionBus();
    if (!CommandLineAnswerNeedsWindows())
        AnswerBeforeWindows(argc, argv);
    QApplication app(argc, argv);
    SetUpApplication();
    // Read once the application has taken out Qt's own options.
    const CommandLine commandLine = ReadCommandLine(QCoreApplication::arguments());
    // The list and pictures are found only there; a program that cannot tell where it is
    // fails by the rule rather than reading another folder's. The failure is reported once the
    // message boxes exist, in the user's language.
    std::filesystem::path appFolder;
    std::exception_ptr folderFailure;
    try {
        appFolder = ApplicationFolder();
    } catch (...) {
        folderFailure = std::current_exception();
    }
    // Before any window or message is made, so that every text is in the user's language.
    const Language language = SetUpLanguage(appFolder, commandLine.language);

    DesktopServices desktop;
    Platform platform = desktop.Services();

    if (commandLine.request != CommandLine::Request::Run) {
        AnswerLine(platform, QtOptions::TakenOut);
        return QApplication::exec();
    }

    ClockRandom random;

    if (folderFailure) {
        // Nothing is built on a folder the program cannot name: the box ends the program once
        // it is closed.
        RunHandler(platform, [&folderFailure] { std::rethrow_exception(folderFailure); });
        return QApplication::exec();
    }

    // The list and the pictures are matched whatever their letter case and Unicode normal form,
    // and the list of the user's language is read where there is one.
    MDIForm1 mainWindow(platform, appFolder, FileNameKey, ProvinceListFor(language), random);
    mainWindow.MDIForm_Load();
    ShowFrame(mainWindow);
    return QApplication::exec();
}

} // namespace vexlore
