#pragma once

// Recording fakes of every service in struct Platform, and FakePlatform, which wires them
// together for a test.

#include "failure/failure.h"
#include "platform/platform.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Message boxes that record their texts instead of showing them. By default the user closes each
// box at once; with `holdOpen` set, a box stays up until the test calls Close(), and a bare
// application-modal window stands in for it meanwhile, so that keys and clicks reach no other
// window, as with the real box. `onShow` runs while a box "is on screen", so a test can look at
// the windows at that moment.
class RecordingMessages : public vexlore::MessageBoxes {
public:
    void Show(const QString& text, std::function<void()> closed) override
    {
        shown << text;
        Open(text, std::move(closed));
    }

    void ShowFailure(const QString& text, std::function<void()> closed) override
    {
        failures << text;
        Open(text, std::move(closed));
    }

    // Whether a box is up.
    bool IsOpen() const { return !m_open.empty(); }

    // Closes the box that is up, the last one shown, as the user would: what follows it runs.
    void Close()
    {
        if (m_open.empty())
            qFatal("RecordingMessages::Close: no box is up");
        Box box = std::move(m_open.back());
        m_open.pop_back();
        box.standIn.reset();
        if (box.closed)
            box.closed();
    }

    QStringList shown;
    QStringList failures;
    std::function<void(const QString&)> onShow;
    bool holdOpen = false;

private:
    struct Box {
        std::function<void()> closed;
        std::unique_ptr<QWidget> standIn;
    };

    void Open(const QString& text, std::function<void()> closed)
    {
        Box box{std::move(closed), nullptr};
        if (holdOpen) {
            box.standIn = std::make_unique<QWidget>();
            box.standIn->setWindowModality(Qt::ApplicationModal);
            box.standIn->show();
        }
        m_open.push_back(std::move(box));
        if (onShow)
            onShow(text);
        if (!holdOpen)
            Close();
    }

    std::vector<Box> m_open;
};

// Records the links handed to the desktop instead of opening them.
class RecordingLinks : public vexlore::LinkOpener {
public:
    void OpenLink(const QString& text) override { opened << text; }

    QStringList opened;
};

// Starts nothing: records every path it is asked to start, and succeeds only for the paths in
// `startable`, throwing the real launcher's Failure for the others.
class RecordingLauncher : public vexlore::ProgramLauncher {
public:
    void Start(const QString& path) override
    {
        attempts << path;
        if (!startable.contains(path))
            throw vexlore::Failure("vexlore::DesktopServices", "Cannot start the program \"%1\".",
                                   {vexlore::Failure::Shown(path.toStdString())});
        started << path;
    }

    QSet<QString> startable;
    QStringList attempts;
    QStringList started;
};

// Names the viewer in `path` (none unless a test sets one), or throws the Failure of a Windows
// host whose record of the viewer cannot be read when `unreadable` is set; `asked` counts the
// questions.
class FakeSysInfoViewer : public vexlore::SystemInfoViewer {
public:
    std::optional<QString> ViewerPath() override
    {
        ++asked;
        if (unreadable)
            throw vexlore::Failure("vexlore::frmAbout", "The registry value %1 has no end.",
                                   {vexlore::Failure::Shown("PATH")});
        return path;
    }

    std::optional<QString> path;
    bool unreadable = false;
    int asked = 0;
};

// Records the exit status instead of ending the test.
class RecordingProgramEnd : public vexlore::ProgramEnd {
public:
    void End(int status) override { statuses << status; }

    QList<int> statuses;
};

// A clock that stands at `now` until a test moves it.
class FakeClock : public vexlore::Clock {
public:
    QDateTime Now() override { return now; }

    QDateTime now{QDate(2027, 1, 4), QTime(9, 30)};
};

// Saves nothing: records every file offered, by its name and content, and when `failAt` is set
// plays the user choosing that path, where it cannot be written.
class RecordingSaver : public vexlore::FileSaver {
public:
    struct Offer {
        QString name;
        QByteArray content;
    };

    void Save(const QString& name, const QByteArray& content, std::function<void(const QString& path)> failed) override
    {
        offered.push_back({name, content});
        if (failAt && failed)
            failed(*failAt);
    }

    QList<Offer> offered;
    std::optional<QString> failAt;
};

// Records what the screen reader is given to say, in order, instead of saying it.
class RecordingAnnouncer : public vexlore::Announcer {
public:
    void Say(const QString& text) override { said << text; }

    QStringList said;
};

// The fakes wired together as the program's services.
struct FakePlatform {
    RecordingMessages messages;
    RecordingProgramEnd programEnd;
    RecordingLinks links;
    RecordingLauncher programs;
    FakeSysInfoViewer sysInfo;
    FakeClock clock;
    RecordingSaver files;
    RecordingAnnouncer announcer;
    vexlore::Platform platform{messages, programEnd, links, programs, sysInfo, clock, files, announcer};
};
