#pragma once

#include <QString>

namespace vexlore {

// The answer to `--check`: the report, and the status the program ends with.
struct FolderCheckAnswer {
    QString text;
    int status = 0;
};

// Checks the list files and flag pictures of `folder` (the program's own folder when it is empty)
// as the program reads them, with its name rule and its decoder (CheckFolder), and reports every
// problem in the user's language, each naming its file, with the status FailureExitStatus; or, when
// there is none, says that all is well, with the status 0. A program folder the system does not
// name is the one problem. What Qt's readers write about a broken picture while it is checked is
// left out: the report says it. Needs no display.
FolderCheckAnswer CheckFolderAnswer(const QString& folder);

} // namespace vexlore
