#pragma once

#include "platform/platform.h"

#include <memory>

namespace vexlore {

class SpokenChanges;

// The real services of the desktop the program runs on: Qt's message boxes, ending the process,
// the desktop's links, detached processes, the host's system information viewer, the clock and
// saving a file the user asks for. In a
// browser, the page stands for the desktop (files of their own, chosen by the build).
class DesktopServices : public MessageBoxes,
                        public ProgramEnd,
                        public LinkOpener,
                        public ProgramLauncher,
                        public SystemInfoViewer,
                        public Clock,
                        public FileSaver,
                        public Announcer {
public:
    DesktopServices();
    ~DesktopServices() override;

    // Message boxes shown with QMessageBox, application-modal, captioned with the application
    // name; each deletes itself once closed.
    void Show(const QString& text, std::function<void()> closed) override;
    void ShowFailure(const QString& text, std::function<void()> closed) override;

    // Ends the process at once. In a browser the program stops and the page says, in the user's
    // language, that it has ended, with a link that starts it again.
    [[noreturn]] void End(int status) override;

    // Opens links with QDesktopServices, the desktop's default handler for the address; in a
    // browser, a new tab.
    void OpenLink(const QString& text) override;

    // Starts programs as detached processes. A browser starts none: the call fails.
    void Start(const QString& path) override;

    // On Windows the viewer that the registry names; on Linux the first of hardinfo and
    // kinfocenter found on PATH; on macOS System Information; in a browser none. One file per
    // system.
    std::optional<QString> ViewerPath() override;

    // The computer's clock.
    QDateTime Now() override;

    // On the desktop a save dialog of Qt's, application-modal, over the active window; in a
    // browser a download (one file per kind).
    void Save(const QString& name, const QByteArray& content, std::function<void(const QString& path)> failed) override;

    // Speaks through the screen reader as SpokenChanges does, in the way of the system: on the
    // desktop as a notification of the focused window, which a screen reader speaks as it
    // appears; in a browser, as the words of the page's live region, replaced for each
    // announcement. Needs the QApplication (one file per system).
    void Say(const QString& text) override;

    // These services as the program's Platform.
    Platform Services();

private:
    // The SpokenChanges of this system (a file per system).
    static std::unique_ptr<SpokenChanges> MakeSpokenChanges();

    std::unique_ptr<SpokenChanges> m_spoken; // made at the first Say
};

} // namespace vexlore
