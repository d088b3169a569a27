// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// startup-compare BARE FORM [RUNS]: runs the two probes alternately, timing
// each from launch to its first painted window and taking its peak memory,
// and prints the medians and their ratios.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One successful launch; runOnce() fills both fields only after every check has passed.
struct Sample {
    double milliseconds;
    long peakKiB;
};

// Starts the probe with its output on a pipe, takes the time when the first bytes arrive, then
// reaps it for its exit status and memory. If fork() fails, no writer is left once the parent
// closes its end, so read() returns 0 and the run counts as failed.
bool runOnce(const char *probe, Sample &sample)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    // Taken before fork(), so process creation and library loading are included.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(probe, probe, static_cast<char *>(nullptr));
        // Reached only if execl() failed. _exit() skips the exit handlers and stdio buffers copied
        // from the parent, and the nonzero status fails the run.
        _exit(127);
    }
    // Without this the parent would itself keep the pipe open, and read() would block forever on a
    // probe that ends without writing.
    close(pipeEnds[1]);
    char buffer[64] = {};
    const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer - 1);
    const auto painted = std::chrono::steady_clock::now();
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    // Gives the usage of this child alone, where getrusage() would give the largest of all
    // children so far.
    wait4(child, &status, 0, &usage);
    if (got <= 0 || std::strncmp(buffer, "painted", 7) != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    sample.milliseconds = std::chrono::duration<double, std::milli>(painted - start).count();
    sample.peakKiB = usage.ru_maxrss;
    return true;
}

template <typename T>
T median(std::vector<T> values)
{
    // The vector is a copy, so the caller's order stays. It must not be empty, which runs >= 1
    // ensures.
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An even count takes the mean of the middle two; for long it truncates, so 1001 and 1002 give
    // 1001.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: startup-compare BARE-PROBE FORM-PROBE [RUNS]\n", stderr);
        return 2;
    }
    // atoi() turns text that is no number into 0, which is raised to 1.
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;
    std::vector<double> bareTimes, formTimes;
    std::vector<long> bareMemory, formMemory;
    for (int i = 0; i < runs; ++i) {
        // Alternating within each run spreads a slow change in the machine's load over both
        // probes.
        for (const bool bare : {true, false}) {
            Sample sample{};
            const char *probe = bare ? argv[1] : argv[2];
            if (!runOnce(probe, sample)) {
                std::fprintf(stderr, "startup-compare: %s failed\n", probe);
                return 1;
            }
            (bare ? bareTimes : formTimes).push_back(sample.milliseconds);
            (bare ? bareMemory : formMemory).push_back(sample.peakKiB);
        }
    }
    const double bareTime = median(bareTimes);
    const double formTime = median(formTimes);
    const long bareKiB = median(bareMemory);
    const long formKiB = median(formMemory);
    std::printf("runs each:         %d\n", runs);
    std::printf("first paint, bare: %.1f ms\n", bareTime);
    std::printf("first paint, form: %.1f ms  (ratio %.3f)\n", formTime, formTime / bareTime);
    std::printf("peak memory, bare: %ld KiB\n", bareKiB);
    std::printf("peak memory, form: %ld KiB  (ratio %.3f)\n", formKiB, double(formKiB) / double(bareKiB));
    return 0;
}
