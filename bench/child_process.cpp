/*
 * Starts, times and reaps child programs for the benchmark runners, and handles their command line
 * and JSON text. A runner parses its options, then for each run reads the clock, spawns a program
 * and waits for it. Each spawned child needs its own wait, or it stays a zombie. A wrong command
 * line or a failed start ends the runner with exit code 2.
 */
#include "child_process.h"

#include <sys/wait.h>

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

extern char** environ;

std::int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

pid_t Spawn(const std::string& program, int stdoutFd)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    // Qt's start-up chatter (no runtime folder, offscreen hints) would bury the runner's output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* const args[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself instead of reporting it through errno.
    if (error != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(error));
        std::exit(2);
    }
    return child;
}

int WaitFor(pid_t child)
{
    int status = 0;
    // A signal can interrupt the wait with EINTR; without the retry, status would go back still 0,
    // which reads as an exit with code 0.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

std::string JsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        // Control characters, which no program path of ours holds, are left out.
        if (static_cast<unsigned char>(c) >= 0x20)
            quoted += c;
    }
    return quoted + '"';
}

RunnerOptions ParseRunnerOptions(int argc, char* argv[], const char* usage)
{
    const auto fail = [&] {
        std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
        std::exit(2);
    };
    RunnerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last has no value, so it matches no branch above the final else and ends
        // in the usage message.
        const bool hasValue = i + 1 < argc;
        if (arg == "--runs" && hasValue)
            options.runs = std::atoi(argv[++i]);
        else if (arg == "--warmup" && hasValue)
            options.warmup = std::atoi(argv[++i]);
        else if (arg == "--out" && hasValue)
            options.out = argv[++i];
        else if (!arg.empty() && arg[0] != '-')
            options.programs.push_back(arg);
        else
            fail();
    }
    // atoi turns text that is no number into 0, so "--runs x" is refused here.
    if (options.runs <= 0 || options.warmup < 0 || options.out.empty() || options.programs.empty())
        fail();
    return options;
}
