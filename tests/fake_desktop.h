#pragma once

#include "failure/failure.h"
#include "platform/platform.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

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
