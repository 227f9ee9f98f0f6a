// Memory over a long lesson: opens and closes the three exercise windows in turn, each time
// pressing Start and Next so that a flag is shown, and prints the resident memory and the bytes
// the heap holds in use every 50 turns. Offscreen, on the default data where it lies, with message
// boxes going to the recording fakes. At the end it empties Qt's pixmap cache and reports once
// more, to tell what that cache holds from what the windows keep.
//   bench_exercise_memory [turns]   (500 by default)
#include "main_window_driver.h"

#include "app_fixture.h"
#include "bench_environment.h"
#include "shell/application_setup.h"

#include <QApplication>
#include <QFile>
#include <QPixmapCache>
#include <QPushButton>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The resident set of this process, in kB, as the kernel counts it.
long ResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void Report(const char* when)
{
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%-34s resident %6.1f MB, heap in use %6.1f MB\n", when, ResidentKilobytes() / 1024.0,
                static_cast<double>(heap.uordblks) / (1024.0 * 1024.0));
    std::fflush(stdout);
}

struct Exercise {
    const char* open;  // the main menu's command
    const char* start; // the window's Start button
    const char* exit;  // the window's own Exit
};

constexpr Exercise Exercises[] = {
    {"mnuField1", "Command1", "xForm2"},
    {"mnufield2", "Command4", "xform1"},
    {"xself", "Command1", "xform3"},
};

} // namespace

int main(int argc, char* argv[])
{
    SetUpBenchEnvironment();
    QApplication application(argc, argv);
    vexlore::SetUpApplication();
    const int turns = argc > 1 ? std::atoi(argv[1]) : 500;

    AppFixture data;
    MainWindowDriver main(data.Folder());
    std::printf("Qt's pixmap cache holds up to %d kB\n", QPixmapCache::cacheLimit());
    Report("0 turns:");
    for (int turn = 1; turn <= turns; ++turn) {
        const Exercise& exercise = Exercises[(turn - 1) % 3];
        main.Trigger(exercise.open);
        QWidget* form = main.Current()->widget();
        form->findChild<QPushButton*>(QString::fromLatin1(exercise.start))->click();
        form->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        MainWindowDriver::Settle();
        main.Trigger(exercise.exit);
        if (turn % 50 == 0)
            Report(qPrintable(QStringLiteral("%1 turns:").arg(turn)));
    }
    QPixmapCache::clear();
    malloc_trim(0);
    Report("pixmap cache emptied, heap trimmed:");
    return 0;
}
