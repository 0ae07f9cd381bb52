#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/files/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tavro {
namespace {

constexpr int Kills = 200;
constexpr int KeyCount = 20;

/// Long, so that much of a save's time goes into writing.
std::string textOfSave(int save)
{
    return std::to_string(save) + std::string(1000, 'x');
}

bool writeSave(Settings& settings, int save)
{
    settings.setInt("save", save);
    for (int key = 0; key < KeyCount; ++key)
        settings.setString(std::to_string(key), textOfSave(save));
    return settings.flush();
}

/// Goes on from the stored save, and writes the number of each one that it has completed to `report`.
[[noreturn]] void saveUntilKilled(const std::string& path, int report)
{
    Settings settings;
    settings.open(path);
    int save = settings.getInt("save");
    while (write(report, &save, sizeof save) == sizeof save && writeSave(settings, ++save)) {
    }
    _exit(1);
}

/// Kills a process that has been saving for `time`, and answers the last save that it reported.
int killWhileSaving(const std::string& path, std::chrono::microseconds time)
{
    int ends[2];
    const pid_t saver = pipe(ends) == 0 ? fork() : -1;
    if (saver < 0)
        throw std::runtime_error("Cannot start a process");
    if (saver == 0) {
        close(ends[0]);
        saveUntilKilled(path, ends[1]);
    }
    close(ends[1]);

    int completed = -1;
    const auto readReport = [&] { return read(ends[0], &completed, sizeof completed) == sizeof completed; };
    EXPECT_TRUE(readReport());
    std::this_thread::sleep_for(time);
    kill(saver, SIGKILL);

    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "A save failed";
    while (readReport()) {
    }
    close(ends[0]);
    return completed;
}

TEST(KilledSaveTest, EachRestartFindsTheWholeSaveOfBeforeOrOfAfter)
{
    const TemporaryFolder folder;
    const std::string path = folder.path() + SettingsFileName;
    Settings settings;
    settings.open(path);
    ASSERT_TRUE(writeSave(settings, 1));

    std::minstd_rand random(1);
    std::uniform_int_distribution microseconds(0, 10000);
    for (int round = 0; round < Kills; ++round) {
        const int completed = killWhileSaving(path, std::chrono::microseconds(microseconds(random)));

        settings.open(path);
        const int found = settings.getInt("save", -1);
        ASSERT_TRUE(found == completed || found == completed + 1) << "Found save " << found << " after " << completed;
        for (int key = 0; key < KeyCount; ++key)
            ASSERT_EQ(settings.getString(std::to_string(key)), textOfSave(found));
    }
    EXPECT_LE(Files::list(folder.path()).size(), 2u) << "Unfinished files pile up";
}

}  // namespace
}  // namespace tavro
