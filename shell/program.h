#pragma once

namespace vexlore {

// The whole program: makes the application, opens the main window maximised with the real
// services and runs until the window closes. Returns the exit status. `argc` must outlive the
// call, as QApplication requires.
int RunProgram(int& argc, char* argv[]);

} // namespace vexlore
