#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/files/TemporaryFolder.h"
#include "support/KilledSaver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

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
        const int completed = killWhileSaving(
            [&] {
                settings.open(path);
                return settings.getInt("save");
            },
            [&](int save) { return writeSave(settings, save); }, std::chrono::microseconds(microseconds(random)));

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
