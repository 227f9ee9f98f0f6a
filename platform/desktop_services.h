#pragma once

#include "platform/platform.h"

namespace vexlore {

// The real services of the desktop the program runs on: Qt's message boxes, ending the process,
// the desktop's links, detached processes and the host's system information viewer.
class DesktopServices : public MessageBoxes,
                        public ProgramEnd,
                        public LinkOpener,
                        public ProgramLauncher,
                        public SystemInfoViewer {
public:
    // Message boxes shown with QMessageBox, application-modal, captioned with the application
    // name; each deletes itself once closed.
    void Show(const QString& text, std::function<void()> closed) override;
    void ShowFailure(const QString& text, std::function<void()> closed) override;

    // Ends the process at once.
    [[noreturn]] void End(int status) override;

    // Opens links with QDesktopServices, the desktop's default handler for the address.
    void OpenLink(const QString& text) override;

    // Starts programs as detached processes.
    void Start(const QString& path) override;

    // On Windows the viewer that the registry names; on Linux the first of hardinfo and
    // kinfocenter found on PATH; on macOS System Information. One file per system.
    std::optional<QString> ViewerPath() override;

    // These services as the program's Platform.
    Platform Services();
};

} // namespace vexlore
