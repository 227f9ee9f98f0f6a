// Linked into the start-up executables: when BENCH_EXIT_AT_FIRST_PAINT is set, the process
// reports the monotonic clock and its peak resident set size as soon as its main window has
// been painted once, and ends there. Without the variable the executable runs as usual.
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// Reports on stdout and ends the process at once, without tearing anything down.
[[noreturn]] void ReportAndExit()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first_paint_ns %lld\nmaxrss_kb %ld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, usage.ru_maxrss);
    std::fflush(stdout);
    _exit(0);
}

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint) {
            auto* window = qobject_cast<QMainWindow*>(watched);
            if (window && window->isWindow()) {
                m_seen = true;
                // The main window paints before its children and the backing store is flushed
                // after all of them: the queued call runs once that whole paint is done.
                QMetaObject::invokeMethod(this, &ReportAndExit, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

void InstallProbe()
{
    if (qEnvironmentVariableIsEmpty("BENCH_EXIT_AT_FIRST_PAINT"))
        return;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintProbe(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
