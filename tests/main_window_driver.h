#pragma once

#include "fake_platform.h"

#include "platform/file_name_key.h"
#include "quiz_data/clock_random.h"
#include "shell/main_window.h"
#include "translations/language.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include <filesystem>
#include <memory>

// The program's main window with recording fakes, started as the program starts it in `language`:
// on the name rule it ships and with the list of that language where there is one.
struct MainWindowDriver {
    explicit MainWindowDriver(const std::filesystem::path& appFolder,
                              vexlore::Language language = vexlore::Language::English)
        : window(std::make_unique<vexlore::MDIForm1>(fake.platform, appFolder, vexlore::FileNameKey,
                                                     vexlore::ProvinceListFor(language), random))
    {
        window->MDIForm_Load();
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Settle();
    }

    // Lets queued work (title and menu updates, deferred deletes, and the work those queue) run.
    // The frame's title is written by such work: tests read it with QTRY_COMPARE, which waits
    // for it where the machine is slow (a loaded machine, wine).
    static void Settle()
    {
        QTest::qWait(20);
        QCoreApplication::sendPostedEvents();
    }

    void Trigger(const char* actionName)
    {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(actionName));
        QVERIFY2(action, actionName);
        action->trigger();
        Settle();
    }

    QStringList MenuCaptions() const
    {
        QStringList captions;
        for (const QAction* action : window->menuBar()->actions())
            captions << action->text();
        return captions;
    }

    QMdiSubWindow* Current() const { return window->findChild<QMdiArea*>()->currentSubWindow(); }

    FakePlatform fake;
    vexlore::ClockRandom random;
    std::unique_ptr<vexlore::MDIForm1> window;
};
