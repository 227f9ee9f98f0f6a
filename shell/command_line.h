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
    enum class Request { Run, Help, Version, Check, Mistake };

    Request request = Request::Run;
    // The language that --language names; none when the desktop's language is to be used.
    std::optional<Language> language;
    // For Help and Version the text asked for; for a Mistake what is wrong, then the help.
    QString text;
    // For Check the folder named after --check, as given; empty for the program's own folder.
    QString folder;
};

// Where the line is read: before the application has taken Qt's own options out of it, or after.
enum class QtOptions { StillIn, TakenOut };

// Reads the program's arguments as QCoreApplication::arguments() gives them: the program first.
// The program understands `--language <language>` (`en` or `fr`, in any country's form as
// LanguageNamed reads it), `-h`/`--help`, `-v`/`--version` and `--check [folder]`, and nothing
// else: any other option, an argument but the one folder of --check, a missing value or an
// unknown language is a Mistake, whatever else the line asks. Help wins over Version, and
// Version over Check.
// With QtOptions::StillIn, Qt's own options (`-platform xcb`, `-style fusion`, `-reverse`...) are
// also accepted, with their values, and left for the application; the help never lists them. The
// texts are in the language whose translations are installed when it is called.
CommandLine ReadCommandLine(const QStringList& arguments, QtOptions qtOptions = QtOptions::TakenOut);

} // namespace vexlore
