#pragma once

#include "failure/failure.h"
#include "files/file_kind.h"

#include <system_error>

namespace vexlore {

// Why a file could not be read, as a phrase of a Failure: the program's own words, shown in
// the user's language whatever language the C library speaks.
//
// Contract: each kind has one phrase for every file the program reads ("File not found", "it is a
// folder", "it is not a regular file", "\"<folder>\" is not a folder"); for Unreachable, the
// phrase of its error.
Failure::Argument FileReason(const FileLook& look);

// The program's own phrase for a system error met while opening or reading a file (no such file,
// no permission, a loop of links, a name too long, an input/output error, too many open files...);
// the system's own text only for an error the program has no words for.
Failure::Argument ErrorReason(std::error_code error);

} // namespace vexlore
