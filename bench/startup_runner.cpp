// Measures the offscreen start-up of each given program: the time from just before the child
// is spawned to the end of its main window's first paint, and its peak resident set size at
// that moment, both reported by the first-paint probe linked into the program. The programs
// take turns run by run, so that load on the machine falls on all of them alike.
#include "child_process.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double milliseconds = 0;
    long maxrssKb = 0;
};

// One start-up of `program`, up to its first paint.
Sample RunOnce(const std::string& program)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const std::int64_t start = MonotonicNanoseconds();
    const pid_t child = Spawn(program, pipeFds[1]);
    close(pipeFds[1]);

    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    const int status = WaitFor(child);

    long long paintedNs = 0;
    long maxrssKb = 0;
    if (std::sscanf(output.c_str(), "first_paint_ns %lld\nmaxrss_kb %ld", &paintedNs, &maxrssKb) != 2) {
        std::fprintf(stderr, "%s reported no first paint (wait status %d): %s\n", program.c_str(), status,
                     output.c_str());
        std::exit(1);
    }
    return {static_cast<double>(paintedNs - start) / 1e6, maxrssKb};
}

} // namespace

int main(int argc, char* argv[])
{
    const RunnerOptions options =
        ParseRunnerOptions(argc, argv, "[--runs N] [--warmup N] --out FILE PROGRAM...");
    // Offscreen, on the screen the caller names where it names one.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("BENCH_EXIT_AT_FIRST_PAINT", "1", 1);

    std::vector<std::vector<Sample>> samples(options.programs.size());
    for (int run = 0; run < options.warmup + options.runs; ++run) {
        for (std::size_t turn = 0; turn < options.programs.size(); ++turn) {
            const std::size_t p = ProgramInTurn(run, turn, options.programs.size());
            const Sample sample = RunOnce(options.programs[p]);
            if (run >= options.warmup)
                samples[p].push_back(sample);
        }
    }

    std::ofstream out(options.out);
    out << "{\"measure\": \"offscreen start-up to first paint\", \"programs\": [";
    for (std::size_t p = 0; p < options.programs.size(); ++p) {
        out << (p ? ", " : "") << "{\"program\": " << JsonString(options.programs[p]) << ", \"milliseconds\": [";
        for (std::size_t i = 0; i < samples[p].size(); ++i)
            out << (i ? ", " : "") << samples[p][i].milliseconds;
        out << "], \"maxrss_kb\": [";
        for (std::size_t i = 0; i < samples[p].size(); ++i)
            out << (i ? ", " : "") << samples[p][i].maxrssKb;
        out << "]}";
    }
    out << "]}\n";
    return out ? 0 : 1;
}
