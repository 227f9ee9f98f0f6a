#pragma once

#include <QString>

namespace vexlore {

// Starts other programs.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;

    // Starts the program file at `path` with no arguments and no shell, in a normal window, and
    // returns without waiting for it. Throws Failure when it cannot be started.
    virtual void Start(const QString& path) = 0;
};

} // namespace vexlore
