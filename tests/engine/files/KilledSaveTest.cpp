/*
 * Kills a process while it saves settings and checks that the file found afterwards is one whole
 * save. Both tests write through writeSave, which stamps the save's number into every entry, so a
 * mix of two saves would show. The first test kills at random moments, round after round in one
 * folder; the second lays leftovers in the way by hand and saves over them.
 */
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/files/TemporaryFolder.h"
#include "support/KilledSaver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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
    std::uniform_real_distribution share(0.0, 1.0);
    int found = 0;
    for (int round = 0; round < Kills; ++round) {
        const int completed = killWhileSaving(
            [&] {
                settings.open(path);
                return settings.getInt("save");
            },
            [&](int save) { return writeSave(settings, save); }, share(random));

        settings.open(path);
        found = settings.getInt("save", -1);
        // The kill can fall on either side of the moment when the new file takes its place. If
        // save 7 was the last one reported complete, 7 or 8 may be found.
        ASSERT_TRUE(found == completed || found == completed + 1) << "Found save " << found << " after " << completed;
        for (int key = 0; key < KeyCount; ++key)
            ASSERT_EQ(settings.getString(std::to_string(key)), textOfSave(found));
    }
    // Rounds without a new save would pass the checks above, so the saves must average about one a
    // round.
    EXPECT_GE(found, Kills) << "Too few saves were made to tell";
    EXPECT_LE(Files::list(folder.path()).size(), 2u) << "Unfinished files pile up";
}

TEST(KilledSaveTest, WhatAKilledSaveLeftInTheWayStopsNoLaterSave)
{
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const std::string path = folder.path() + SettingsFileName;
    const std::string temporary = folder.path() + "." + SettingsFileName + ".new";
    const std::string elsewhere = folder.path() + "elsewhere";
    ASSERT_TRUE(Files::writeAtomically(elsewhere, "untouched"));

    const std::vector<std::function<void()>> leftovers{
        [&] { ASSERT_TRUE(Files::writeAtomically(temporary, "{\"save\": 0")); },
        [&] { fs::create_symlink(elsewhere, temporary); },
        [&] { ASSERT_TRUE(fs::create_directory(temporary) && Files::writeAtomically(temporary + "/file", "")); }};
    Settings settings;
    settings.open(path);
    for (int save = 1; save <= std::ssize(leftovers); ++save) {
        SCOPED_TRACE(save);
        leftovers[save - 1]();
        // The second save meets the state that the first one left after clearing the way. With
        // save 2 these are 20 and 21, and 21 must be found.
        for (int again = 0; again < 2; ++again)
            ASSERT_TRUE(writeSave(settings, save * 10 + again));
        settings.open(path);
        EXPECT_EQ(settings.getInt("save"), save * 10 + 1);
    }
    // A save that wrote through the link would have changed this file.
    EXPECT_EQ(Files::instance().readText(elsewhere), "untouched");
    EXPECT_EQ(Files::list(folder.path()), (std::vector<std::string>{"elsewhere", SettingsFileName}));
}

}  // namespace
}  // namespace tavro
