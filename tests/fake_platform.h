#pragma once

#include "fake_desktop.h"

#include "platform/platform.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>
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

// Records the exit status instead of ending the test.
class RecordingProgramEnd : public vexlore::ProgramEnd {
public:
    void End(int status) override { statuses << status; }

    QList<int> statuses;
};

// The fakes wired together as the program's services.
struct FakePlatform {
    RecordingMessages messages;
    RecordingProgramEnd programEnd;
    RecordingLinks links;
    RecordingLauncher programs;
    FakeSysInfoViewer sysInfo;
    vexlore::Platform platform{messages, programEnd, links, programs, sysInfo};
};
