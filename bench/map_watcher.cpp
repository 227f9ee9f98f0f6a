// Measures the whole-process start-up of each given program in a real X server: the time from
// just before the child is spawned to the MapNotify of its top-level window, watched on the root
// window from outside the program (run it with no window manager, e.g. under xvfb-run). Each
// child is killed once mapped. The programs take turns run by run.
#include "child_process.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int MapTimeoutMs = 20000;

// The process id a client stored on its window, or 0.
pid_t WindowPid(Display* display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &remaining, &data) == Success && data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

// One start-up of `program`, up to the mapping of a top-level window that belongs to it.
double RunOnce(Display* display, Atom pidAtom, const std::string& program)
{
    XSync(display, True);
    const std::int64_t start = MonotonicNanoseconds();
    const pid_t child = Spawn(program, -1);

    std::int64_t mapped = 0;
    const std::int64_t deadline = start + std::int64_t{MapTimeoutMs} * 1000000;
    while (!mapped) {
        while (!mapped && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            const std::int64_t now = MonotonicNanoseconds();
            if (WindowPid(display, event.xmap.window, pidAtom) == child)
                mapped = now;
        }
        if (mapped)
            break;
        const std::int64_t left = deadline - MonotonicNanoseconds();
        if (left <= 0) {
            std::fprintf(stderr, "%s mapped no window within %d ms\n", program.c_str(), MapTimeoutMs);
            kill(child, SIGKILL);
            WaitFor(child);
            std::exit(1);
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left / 1000000) + 1);
    }

    kill(child, SIGKILL);
    WaitFor(child);
    return static_cast<double>(mapped - start) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    const RunnerOptions options =
        ParseRunnerOptions(argc, argv, "[--runs N] [--warmup N] --out FILE PROGRAM...");
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    // The children must use the X server, not an offscreen platform inherited from a caller.
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("BENCH_EXIT_AT_FIRST_PAINT");

    std::vector<std::vector<double>> samples(options.programs.size());
    for (int run = 0; run < options.warmup + options.runs; ++run) {
        for (std::size_t turn = 0; turn < options.programs.size(); ++turn) {
            const std::size_t p = ProgramInTurn(run, turn, options.programs.size());
            const double milliseconds = RunOnce(display, pidAtom, options.programs[p]);
            if (run >= options.warmup)
                samples[p].push_back(milliseconds);
        }
    }
    XCloseDisplay(display);

    std::ofstream out(options.out);
    out << "{\"measure\": \"X11 start-up to window mapped\", \"programs\": [";
    for (std::size_t p = 0; p < options.programs.size(); ++p) {
        out << (p ? ", " : "") << "{\"program\": " << JsonString(options.programs[p]) << ", \"milliseconds\": [";
        for (std::size_t i = 0; i < samples[p].size(); ++i)
            out << (i ? ", " : "") << samples[p][i];
        out << "]}";
    }
    out << "]}\n";
    return out ? 0 : 1;
}
