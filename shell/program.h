#pragma once

namespace vexlore {

// The whole program: makes the application, reads the command line, opens the main window
// maximised with the real services in the language asked for or the desktop's, and runs until
// the window closes; or answers a command line that asks for help, the version, or that it does
// not understand (AnswerCommandLine). Returns the exit status. `argc` must outlive the call, as
// QApplication requires.
int RunProgram(int& argc, char* argv[]);

} // namespace vexlore
