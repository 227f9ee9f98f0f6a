#pragma once

#include "platform/platform.h"

#include <QString>

namespace vexlore {

// What an answer to the command line is: what the line asked for (its help, its version, the
// report of a check, whatever the check found), or what is wrong with the line.
enum class AnswerKind { Asked, Mistake };

// Gives the user `text`, the program's answer to its command line, and ends the program with
// `status`. On Windows, where the program has no console and is started from a shortcut or
// Explorer, the text shows in a message box (as a failure's when `status` is not 0) and the
// program ends once the box is closed; elsewhere it goes to the standard output, or for a
// Mistake the standard error, and the program ends at once. One file per system.
void AnswerCommandLine(Platform& platform, const QString& text, int status, AnswerKind kind);

// Whether AnswerCommandLine shows its answer in a window, and so needs the application and its
// window system: true on Windows. Elsewhere the answer needs neither, and is given before the
// program touches the window system, so that it works with no display at all.
bool CommandLineAnswerNeedsWindows();

} // namespace vexlore
