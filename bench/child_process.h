#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Small helpers shared by the start-up runners.

// The monotonic clock in nanoseconds; the same clock the probe in the child reads.
std::int64_t MonotonicNanoseconds();

// Starts `program` (no arguments) as a child with the current environment; when `stdoutFd` is
// not negative, the child's standard output goes there; its standard error is dropped. Returns the child's id; exits the
// runner with a message when the start fails.
pid_t Spawn(const std::string& program, int stdoutFd);

// Waits for the child to end and returns its wait status.
int WaitFor(pid_t child);

// `text` as a JSON string literal, quotes included.
std::string JsonString(const std::string& text);

// The command line's programs and options: [--runs N] [--warmup N] --out FILE PROGRAM...
struct RunnerOptions {
    int runs = 31;
    int warmup = 3;
    std::string out;
    std::vector<std::string> programs;
};
RunnerOptions ParseRunnerOptions(int argc, char* argv[], const char* usage);

// The program that takes turn `turn` (0 to count - 1) in round `round`: the order of the
// programs is reversed every other round (A B, B A, A B, ...). On this kind of machine a
// start-up can be slowed for many rounds by its place in the cycle (the CPU it lands on);
// with the order alternating, that falls on every program alike.
inline std::size_t ProgramInTurn(int round, std::size_t turn, std::size_t count)
{
    return round % 2 == 0 ? turn : count - 1 - turn;
}
