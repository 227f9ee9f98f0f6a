#pragma once

#include "translations/language.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vexlore {

// The exit status of a program started with a command line it does not understand.
inline constexpr int CommandLineMistakeStatus = 2;

// What the program's command line asks for.
struct CommandLine {
    enum class Request { Run, Help, Version, Mistake };

    Request request = Request::Run;
    // The language that --language names; none when the desktop's language is to be used.
    std::optional<Language> language;
    // For Help and Version the text asked for; for a Mistake what is wrong, then the help.
    QString text;
};

// Reads the program's arguments as QCoreApplication::arguments() gives them: the program first,
// Qt's own options already taken out by the application. The program understands
// `--language <language>` (`en` or `fr`, in any country's form as LanguageNamed reads it),
// `-h`/`--help` and `-v`/`--version`, and nothing else: any other option or argument, a missing
// value or an unknown language is a Mistake, whatever else the line asks. The texts are in the
// language whose translations are installed when it is called.
CommandLine ReadCommandLine(const QStringList& arguments);

} // namespace vexlore
