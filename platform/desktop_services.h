#pragma once

#include "platform/program_launcher.h"

namespace vexlore {

// Starts programs as detached processes.
class ProcessLauncher : public ProgramLauncher {
public:
    void Start(const QString& path) override;
};

} // namespace vexlore
