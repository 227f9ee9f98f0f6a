#pragma once

#include <QString>

namespace vexlore {

// Hands the text of a failure that is about to end the program to what remains once it has
// ended: in a browser, the page that follows the program keeps it in view; a desktop keeps
// nothing (the box was the place to read it). One file per kind of system.
void NoteEndingFailure(const QString& text);

} // namespace vexlore
