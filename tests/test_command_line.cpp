// The program's command line: what each line asks for, the texts it answers with, and how the
// answer reaches the user.
#include "fake_platform.h"

#include "platform/command_line_answer.h"
#include "shell/application_setup.h"
#include "shell/command_line.h"
#include "translations/language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

#include <optional>

using vexlore::CommandLine;
using vexlore::Language;
using Request = CommandLine::Request;

Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(std::optional<Language>)
Q_DECLARE_METATYPE(vexlore::AnswerKind)

#ifndef VEXLORE_VERSION_TEXT
#error "VEXLORE_VERSION_TEXT must be the project's version"
#endif

namespace {

// The macro is a string literal, so the compiler joins it with its neighbours; the closing newline
// is part of the expected text.
const QString VersionLine = QStringLiteral("Vexlore " VEXLORE_VERSION_TEXT "\n");

// Puts the test program's own path first, since a command line starts with the program itself.
// Help() takes the name it prints from the same path, so the two texts can be compared.
// Read({"--help"}) therefore passes on two strings.
CommandLine Read(const QStringList& arguments)
{
    return vexlore::ReadCommandLine(QStringList{QCoreApplication::arguments().constFirst()} + arguments);
}

// The help, naming the program by its file name, as a terminal shows it.
QString Help()
{
    return "Usage: " + QFileInfo(QCoreApplication::arguments().constFirst()).fileName()
           + " [options]\n"
             "Learn the flags of Canada's provinces and territories.\n"
             "\n"
             "Options:\n"
             "  -h, --help             Shows this help.\n"
             "  -v, --version          Shows the version.\n"
             "  --language <language>  The language of the windows and of the list the\n"
             "                         exercises read: en (English) or fr (French). Without\n"
             "                         it, the desktop's language.\n"
             "  --check                Checks the province lists and the flag pictures of the\n"
             "                         folder named after it, or of the program's own folder,\n"
             "                         as the exercises read them; reports every problem\n"
             "                         found, and ends with 0 when there is none, 1 otherwise.\n";
}

// The columns of a table of lines: the arguments, what they ask for, the language they name and
// the answer (for the version the whole of it, for a mistake its first line, for a check the
// folder it names).
void LineColumns()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Request>("request");
    QTest::addColumn<std::optional<Language>>("language");
    QTest::addColumn<QString>("answer");
}

// Whether `commandLine` is what a row of LineColumns expects.
void Expect(const CommandLine& commandLine, Request request, const std::optional<Language>& language,
            const QString& answer)
{
    QCOMPARE(commandLine.request, request);
    QCOMPARE(commandLine.language, language);
    switch (request) {
    case Request::Run:
        QCOMPARE(commandLine.text, QString());
        break;
    case Request::Help:
        // Qt's options, when they are read, never show in the help.
        QCOMPARE(commandLine.text, Help());
        break;
    case Request::Version:
        QCOMPARE(commandLine.text, answer);
        break;
    case Request::Check:
        QCOMPARE(commandLine.text, QString());
        QCOMPARE(commandLine.folder, answer);
        break;
    case Request::Mistake:
        QCOMPARE(commandLine.text, answer + u'\n' + u'\n' + Help());
        break;
    }
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Each line: what it asks for, the language it names, and its answer: for the version the
    // whole of it, for a mistake its first line, which the help follows.
    void read_data()
    {
        LineColumns();

        const std::optional<Language> desktop;
        const std::optional<Language> french = Language::French;
        const std::optional<Language> english = Language::English;

        QTest::newRow("nothing: the desktop's language") << QStringList{} << Request::Run << desktop << "";
        QTest::newRow("--language fr") << QStringList{"--language", "fr"} << Request::Run << french << "";
        QTest::newRow("--language en") << QStringList{"--language", "en"} << Request::Run << english << "";
        QTest::newRow("--language=fr") << QStringList{"--language=fr"} << Request::Run << french << "";
        QTest::newRow("-language fr, one dash") << QStringList{"-language", "fr"} << Request::Run << french << "";
        QTest::newRow("a country's form: fr_CA.UTF-8")
            << QStringList{"--language", "fr_CA.UTF-8"} << Request::Run << french << "";
        QTest::newRow("a country's form: en-CA") << QStringList{"--language", "en-CA"} << Request::Run << english << "";
        QTest::newRow("capitals: FR") << QStringList{"--language", "FR"} << Request::Run << french << "";
        QTest::newRow("twice: the last counts")
            << QStringList{"--language", "fr", "--language", "en"} << Request::Run << english << "";

        QTest::newRow("--help") << QStringList{"--help"} << Request::Help << desktop << "";
        QTest::newRow("-h") << QStringList{"-h"} << Request::Help << desktop << "";
        QTest::newRow("--help in French") << QStringList{"--language", "fr", "--help"} << Request::Help << french << "";
        QTest::newRow("--version") << QStringList{"--version"} << Request::Version << desktop << VersionLine;
        QTest::newRow("-v") << QStringList{"-v"} << Request::Version << desktop << VersionLine;

        QTest::newRow("--check: the program's own folder") << QStringList{"--check"} << Request::Check << desktop << "";
        QTest::newRow("--check and a folder")
            << QStringList{"--check", "/home/teacher/Flags"} << Request::Check << desktop << "/home/teacher/Flags";
        QTest::newRow("a folder before --check") << QStringList{"Flags", "--check"} << Request::Check << desktop
                                                 << "Flags";
        QTest::newRow("--check in French") << QStringList{"--check", "Flags", "--language", "fr"} << Request::Check
                                           << french << "Flags";
        QTest::newRow("--help beside --check") << QStringList{"--check", "--help"} << Request::Help << desktop << "";
        QTest::newRow("--version beside --check")
            << QStringList{"--check", "--version"} << Request::Version << desktop << VersionLine;

        QTest::newRow("an unknown language") << QStringList{"--language", "de"} << Request::Mistake << desktop
                                             << "Unknown language 'de': the languages are en and fr.";
        QTest::newRow("a language's name, not its code")
            << QStringList{"--language", "french"} << Request::Mistake << desktop
            << "Unknown language 'french': the languages are en and fr.";
        QTest::newRow("an empty language") << QStringList{"--language="} << Request::Mistake << desktop
                                           << "Unknown language '': the languages are en and fr.";
        QTest::newRow("no language after --language") << QStringList{"--language"} << Request::Mistake << desktop
                                                      << "Missing value after '--language'.";
        QTest::newRow("an unknown option") << QStringList{"--fullscreen"} << Request::Mistake << desktop
                                           << "Unknown option 'fullscreen'.";
        QTest::newRow("an argument") << QStringList{"Provinces.txt"} << Request::Mistake << desktop
                                     << "Unexpected argument 'Provinces.txt'.";
        QTest::newRow("a value to --help") << QStringList{"--help=all"} << Request::Mistake << desktop
                                           << "Unexpected value after '--help'.";
        QTest::newRow("a mistake beside --help") << QStringList{"--help", "--fullscreen"} << Request::Mistake
                                                 << desktop << "Unknown option 'fullscreen'.";
        QTest::newRow("two folders to check") << QStringList{"--check", "Flags", "Old flags"} << Request::Mistake
                                              << desktop << "Unexpected argument 'Old flags'.";
        QTest::newRow("a value to --check") << QStringList{"--check=Flags"} << Request::Mistake << desktop
                                            << "Unexpected value after '--check'.";
        QTest::newRow("a good language beside a mistake")
            << QStringList{"--language", "fr", "fr"} << Request::Mistake << desktop << "Unexpected argument 'fr'.";
    }

    void read()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(std::optional<Language>, language);
        QFETCH(QString, answer);

        Expect(Read(arguments), request, language, answer);
    }

    // Read before the application exists, Qt's own options are still in the line: they are let
    // through with their values, whatever they stand beside, and the program's own are read as
    // after the application has taken Qt's out.
    void readWithQtOptions_data()
    {
        LineColumns();

        const std::optional<Language> desktop;
        const std::optional<Language> french = Language::French;

        QTest::newRow("-platform xcb") << QStringList{"-platform", "xcb"} << Request::Run << desktop << "";
        QTest::newRow("--platform=offscreen, then --language fr")
            << QStringList{"--platform=offscreen", "--language", "fr"} << Request::Run << french << "";
        QTest::newRow("-style fusion -reverse -nograb")
            << QStringList{"-style", "fusion", "-reverse", "-nograb"} << Request::Run << desktop << "";
        QTest::newRow("X11's -display and -geometry")
            << QStringList{"-display", ":1", "-geometry", "800x600"} << Request::Run << desktop << "";
        QTest::newRow("--version after -platform offscreen")
            << QStringList{"-platform", "offscreen", "--version"} << Request::Version << desktop << VersionLine;
        QTest::newRow("--help after -style fusion")
            << QStringList{"-style", "fusion", "--help"} << Request::Help << desktop << "";
        QTest::newRow("a mistake beside -platform offscreen")
            << QStringList{"-platform", "offscreen", "--fullscreen"} << Request::Mistake << desktop
            << "Unknown option 'fullscreen'.";
        QTest::newRow("an option's value is not an argument: -platform takes 'fr'")
            << QStringList{"-platform", "fr"} << Request::Run << desktop << "";
        QTest::newRow("-platform with nothing after it") << QStringList{"-platform"} << Request::Mistake << desktop
                                                         << "Missing value after '-platform'.";
    }

    void readWithQtOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(std::optional<Language>, language);
        QFETCH(QString, answer);

        Expect(vexlore::ReadCommandLine(QStringList{QCoreApplication::arguments().constFirst()} + arguments,
                                        vexlore::QtOptions::StillIn),
               request, language, answer);
    }

    // The language the command line names wins over the desktop's, both ways; without one the
    // desktop's is taken.
    void languageOverTheDesktop()
    {
#ifdef _WIN32
        QSKIP("the desktop's language on Windows is the system's, not the environment's");
#else
        // These variables take precedence over LANG in the usual Unix order, so a value left in
        // the caller's environment would hide the LANG set below. The changes last for the rest of
        // the process.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qunsetenv("LANGUAGE");
        qputenv("LANG", "fr_CA.UTF-8");
        // English installs no translation, so this changes nothing for the tests after it.
        QCOMPARE(vexlore::SetUpLanguage({}, Read({"--language", "en"}).language), Language::English);
        // With no translation installed, translate() returns its source text.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        qputenv("LANG", "en_US.UTF-8");
        // The line names no language, so the English has to come from LANG, which changed just
        // above; the earlier check had French there and English on the line.
        QCOMPARE(vexlore::SetUpLanguage({}, Read({}).language), Language::English);
        // Installs the French translation, which the two checks after this one depend on.
        QCOMPARE(vexlore::SetUpLanguage({}, Read({"--language", "fr"}).language), Language::French);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        // Mistakes are worded in the language already set up, not the one the line asks for.
        // section() keeps what stands before the first newline and so drops the help.
        QCOMPARE(Read({"--language", "de"}).text.section(u'\n', 0, 0),
                 QStringLiteral("Langue inconnue «\u00A0de\u00A0»\u00A0: les langues sont en et fr."));
#endif
    }

    // The answer to a line that asks for no window, and the program's end with the status given.
    void answer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<vexlore::AnswerKind>("kind");
        QTest::newRow("help or version") << 0 << vexlore::AnswerKind::Asked;
        QTest::newRow("a check that found problems") << 1 << vexlore::AnswerKind::Asked;
        QTest::newRow("a mistake") << vexlore::CommandLineMistakeStatus << vexlore::AnswerKind::Mistake;
    }

    void answer()
    {
        QFETCH(int, status);
        QFETCH(vexlore::AnswerKind, kind);
        FakePlatform fake;
        fake.messages.holdOpen = true;
        vexlore::AnswerCommandLine(fake.platform, VersionLine, status, kind);
#ifdef _WIN32
        // No console: the text shows in a box, and the program ends once it is closed.
        QCOMPARE(status == 0 ? fake.messages.shown : fake.messages.failures, QStringList{VersionLine.trimmed()});
        QCOMPARE(fake.programEnd.statuses, QList<int>{});
        fake.messages.Close();
#else
        // On the standard output or error, which the test of the built program reads; no box.
        QVERIFY(!fake.messages.IsOpen());
#endif
        QCOMPARE(fake.programEnd.statuses, QList<int>{status});
    }
};

// Creates the application object before the tests run; Read() and Help() need it for
// QCoreApplication::arguments().
QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
