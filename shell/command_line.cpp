#include "shell/command_line.h"

#include "shell/application_setup.h"
#include "shell/program_version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace vexlore {

namespace {

// The context must equal the one in each QT_TRANSLATE_NOOP, which only marks a text for
// extraction; without a match, translate returns the English text.
QString Translated(const char* text)
{
    return QCoreApplication::translate("vexlore::CommandLine", text);
}

// The help, naming the program by its file name: Qt names it as the system started it, on Windows
// by its whole path.
QString HelpText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    const QString started = QCoreApplication::arguments().value(0);
    // The search runs backwards from the first line break, so only the usage line changes: started
    // as /opt/bin/app, "Usage: /opt/bin/app [options]" becomes "Usage: app [options]". An empty
    // name gives -1 and leaves the text as it is.
    const qsizetype at = started.isEmpty() ? -1 : text.lastIndexOf(started, text.indexOf(u'\n'));
    if (at >= 0)
        text.replace(at, started.size(), QFileInfo(started).fileName());
    return text;
}

// The options QGuiApplication, QApplication and the X11 platform take out of the line, as Qt
// reads them: those that take a value, then those that do not.
constexpr const char* QtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                              "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                              "style", "stylesheet", "display", "geometry", "icon",
                                              "name", "title", "visual"};
constexpr const char* QtSwitches[] = {"reverse", "testability", "widgetcount", "nograb", "dograb", "qdevel",
                                      "qdebug"};

void AcceptQtOptions(QCommandLineParser& parser)
{
    for (const char* name : QtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

CommandLine Mistake(const QString& what, const QCommandLineParser& parser)
{
    return {CommandLine::Request::Mistake, std::nullopt, what + u'\n' + u'\n' + HelpText(parser), {}};
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments, QtOptions qtOptions)
{
    QCommandLineParser parser;
    // "-language fr" as well as "--language fr", as Qt's own options are written.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Translated(QT_TRANSLATE_NOOP(
        "vexlore::CommandLine", "Learn the flags of Canada's provinces and territories.")));
    // Qt's own help and version options would add --help-all, whose Qt options the program
    // takes out before it reads its line, and texts Qt leaves untranslated.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Translated(QT_TRANSLATE_NOOP("vexlore::CommandLine", "Shows this help.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Translated(QT_TRANSLATE_NOOP("vexlore::CommandLine", "Shows the version.")));
    const QCommandLineOption language(
        QStringLiteral("language"),
        Translated(QT_TRANSLATE_NOOP("vexlore::CommandLine",
                                     "The language of the windows and of the list the exercises read: en "
                                     "(English) or fr (French). Without it, the desktop's language.")),
        Translated(QT_TRANSLATE_NOOP("vexlore::CommandLine", "language")));
    const QCommandLineOption check(
        QStringLiteral("check"),
        Translated(QT_TRANSLATE_NOOP("vexlore::CommandLine",
                                     "Checks the province lists and the flag pictures of the folder named after "
                                     "it, or of the program's own folder, as the exercises read them; reports "
                                     "every problem found, and ends with 0 when there is none, 1 otherwise.")));
    parser.addOptions({help, version, language, check});
    if (qtOptions == QtOptions::StillIn)
        AcceptQtOptions(parser);

    if (!parser.parse(arguments))
        return Mistake(parser.errorText(), parser);
    // The one argument is the folder to check.
    const QStringList given = parser.positionalArguments();
    const qsizetype folders = parser.isSet(check) ? 1 : 0;
    if (given.size() > folders) {
        return Mistake(Translated(QT_TRANSLATE_NOOP("vexlore::CommandLine", "Unexpected argument '%1'."))
                           .arg(given.at(folders)),
                       parser);
    }
    CommandLine commandLine;
    if (parser.isSet(language)) {
        const QString name = parser.value(language);
        commandLine.language = LanguageNamed(name);
        if (!commandLine.language) {
            return Mistake(Translated(QT_TRANSLATE_NOOP("vexlore::CommandLine",
                                                        "Unknown language '%1': the languages are en and fr."))
                               .arg(name),
                           parser);
        }
    }
    if (parser.isSet(help)) {
        commandLine.request = CommandLine::Request::Help;
        commandLine.text = HelpText(parser);
    } else if (parser.isSet(version)) {
        commandLine.request = CommandLine::Request::Version;
        commandLine.text = QStringLiteral("%1 %2.%3.%4\n")
                               .arg(QLatin1String(ApplicationTitle))
                               .arg(Version.Major)
                               .arg(Version.Minor)
                               .arg(Version.Revision);
    } else if (parser.isSet(check)) {
        commandLine.request = CommandLine::Request::Check;
        commandLine.folder = given.value(0);
    }
    return commandLine;
}

} // namespace vexlore
