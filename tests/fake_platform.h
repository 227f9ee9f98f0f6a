#pragma once

#include "fake_desktop.h"

#include "platform/platform.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

// Message boxes that record their texts instead of showing. `onShow` runs while a message
// "is on screen", so a test can look at the windows at that moment.
class RecordingMessages : public vexlore::MessageBoxes {
public:
    void Show(const QString& text) override
    {
        shown << text;
        if (onShow)
            onShow(text);
    }

    void ShowFailure(const QString& text) override
    {
        failures << text;
        if (onShow)
            onShow(text);
    }

    QStringList shown;
    QStringList failures;
    std::function<void(const QString&)> onShow;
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
