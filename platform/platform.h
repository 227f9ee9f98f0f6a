#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace vexlore {

// Message boxes with one "OK" button and the application title as caption. No message box of
// the program asks a question. A box is shown and the call returns at once, while the box is up:
// no key or click reaches the program's windows until the user closes it, and what follows the
// box is handed over as `closed`. Nothing waits for the user in a loop of its own.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows `text` and returns. `closed`, unless empty, runs once the user has closed the box.
    virtual void Show(const QString& text, std::function<void()> closed) = 0;

    // Shows a failure that is about to end the program, as Show does.
    virtual void ShowFailure(const QString& text, std::function<void()> closed) = 0;
};

// The exit status of a program that the user ended.
inline constexpr int ProgramEnded = 0;

// Ends the program: after a failure, or when the user closes the main window.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;

    // Ends the program with the exit status `status`. The real one does not return.
    virtual void End(int status) = 0;
};

// Hands web addresses to the desktop.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // Asks the desktop to open `text` with its default handler. Looks at no result and
    // reports nothing: an address that nothing opens is simply not opened.
    virtual void OpenLink(const QString& text) = 0;
};

// Starts other programs.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;

    // Starts the program file at `path` with no arguments and no shell, in a normal window, and
    // returns without waiting for it. Throws Failure when it cannot be started.
    virtual void Start(const QString& path) = 0;
};

// Names the host's system information viewer.
class SystemInfoViewer {
public:
    virtual ~SystemInfoViewer() = default;

    // The program file of the viewer, to be started as it stands, or nothing when the host names
    // none. The path is not promised to exist, nor to be non-empty. May throw when the host's
    // record of the viewer cannot be read.
    virtual std::optional<QString> ViewerPath() = 0;
};

// The date and time of day.
class Clock {
public:
    virtual ~Clock() = default;

    // The date and time now, in the computer's time zone.
    virtual QDateTime Now() = 0;
};

// Saves a file when the user asks for it: the only way the program writes one.
class FileSaver {
public:
    virtual ~FileSaver() = default;

    // Offers to save `content` as a file named `name`, and returns at once. On the desktop a save
    // dialog, shown without a loop of its own, proposes `name` in the user's documents folder;
    // once the user has chosen a file, `content` is written there, whole or not at all, and
    // `failed` runs with the chosen path when it cannot be. Cancelling writes no file (Qt's dialog
    // notes its last folder in its own settings, either way). In a browser the page downloads
    // `content` as `name`, and the browser reports its own faults.
    virtual void Save(const QString& name, const QByteArray& content, std::function<void(const QString& path)> failed) = 0;
};

// Tells the user's screen reader what has changed on screen, where the focus is not moved to it.
class Announcer {
public:
    virtual ~Announcer() = default;

    // Has `text`, a sentence in the program's language, spoken once, without moving the focus:
    // after what the screen reader says of the focus, and while a message box is up, once it is
    // closed and the focus is back in a window. The texts said in one handler are spoken
    // together, in the order said. Shows nothing on screen.
    virtual void Say(const QString& text) = 0;
};

// The operating-system services the windows use. The program passes the real ones;
// tests pass recording fakes.
struct Platform {
    MessageBoxes& messages;
    ProgramEnd& programEnd;
    LinkOpener& links;
    ProgramLauncher& programs;
    SystemInfoViewer& sysInfo;
    Clock& clock;
    FileSaver& files;
    Announcer& announcer;
};

} // namespace vexlore
