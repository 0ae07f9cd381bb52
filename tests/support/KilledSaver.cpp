#include "support/KilledSaver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tavro {

namespace {

/// Goes on from the stored save, and writes the number of each one that it has completed to `report`.
[[noreturn]] void saveUntilKilled(const std::function<int()>& open, const std::function<bool(int)>& save, int report)
{
    int completed = open();
    while (write(report, &completed, sizeof completed) == sizeof completed && save(completed + 1))
        ++completed;
    _exit(1);
}

}  // namespace

int killWhileSaving(const std::function<int()>& open, const std::function<bool(int save)>& save, double share)
{
    // Two, so that saves which take turns at different work, such as leaving a gift and opening it, are both timed.
    constexpr int TimedSaves = 2;

    int ends[2];
    const pid_t saver = pipe(ends) == 0 ? fork() : -1;
    if (saver < 0)
        throw std::runtime_error("Cannot start a process");
    if (saver == 0) {
        close(ends[0]);
        saveUntilKilled(open, save, ends[1]);
    }
    close(ends[1]);

    int completed = -1;
    const auto readReport = [&] { return read(ends[0], &completed, sizeof completed) == sizeof completed; };
    EXPECT_TRUE(readReport());
    const auto opened = std::chrono::steady_clock::now();
    for (int timed = 0; timed < TimedSaves; ++timed)
        EXPECT_TRUE(readReport());
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - opened) * share);
    kill(saver, SIGKILL);

    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "A save failed";
    while (readReport()) {
    }
    close(ends[0]);
    return completed;
}

}  // namespace tavro
