#pragma once

#include "platform/platform.h"

#include <QString>

namespace vexlore {

// Gives the user `text`, the program's answer to its command line (its help, its version, or what
// is wrong with the line), and ends the program with `status`: 0 when the text is what was asked
// for, otherwise a mistake. On Windows, where the program has no console and is started from a
// shortcut or Explorer, the text shows in a message box (a mistake's as a failure's) and the
// program ends once the box is closed; elsewhere it goes to the standard output (status 0) or
// the standard error, and the program ends at once. One file per system.
void AnswerCommandLine(Platform& platform, const QString& text, int status);

// Whether AnswerCommandLine shows its answer in a window, and so needs the application and its
// window system: true on Windows. Elsewhere the answer needs neither, and is given before the
// program touches the window system, so that it works with no display at all.
bool CommandLineAnswerNeedsWindows();

} // namespace vexlore
