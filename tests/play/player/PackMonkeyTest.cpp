#include "engine/files/Files.h"
#include "engine/files/Notices.h"
#include "play/support/PlayTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <mutex>
#include <random>

namespace tavro {
namespace {

/// Every file of the pack by the name the game looks it up by, sorted so that a seed always picks the same one.
std::vector<std::string> filesOfThePack()
{
    namespace fs = std::filesystem;
    const fs::path pack = Files::instance().getSearchPaths().back();
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(pack)) {
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(pack).string());
    }
    std::ranges::sort(names);
    return names;
}

/// A file of the pack, chosen by the seed, is removed or cut short; a monkey plays on the map and in a game chosen by
/// the seed too. Whenever the game has logged a miss or an error that names the file, a notice names it. Most files
/// are not used on such a short road, so the sample here is of seeds that damage one that is: a sound, a picture of a
/// game, a pet's atlas and a layout. TAVRO_MONKEY_SEED moves it, so that a loop in the shell tries many files:
///
///     for seed in $(seq 0 299); do TAVRO_MONKEY_SEED=$seed play_player_tests --gtest_filter='*PackMonkey*/0'; done
class PackMonkey : public PlayTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    PackMonkey()
        : m_faults([this](LogLevel level, const std::string& line) {
              const std::lock_guard lock(m_faultsMutex);
              if (level == LogLevel::Miss || level == LogLevel::Error)
                  m_faultLines.push_back(line);
          })
    {
    }

    bool wasLogged(const std::string& file)
    {
        const std::lock_guard lock(m_faultsMutex);
        return std::ranges::any_of(m_faultLines,
                                   [&](const std::string& line) { return line.find(file) != std::string::npos; });
    }

private:
    std::mutex m_faultsMutex;
    std::vector<std::string> m_faultLines;
    LogObserver m_faults;
};

TEST_P(PackMonkey, TellsTheFileThatItFoundDamaged)
{
    constexpr double SecondsOnMap = 3;
    constexpr double SecondsInGame = 6;
    // The dress-up screen; the map is 8.
    constexpr int LastGame = 7;
    const char* offset = std::getenv("TAVRO_MONKEY_SEED");
    const std::uint32_t seed = GetParam() + static_cast<std::uint32_t>(offset ? std::strtoul(offset, nullptr, 10) : 0);
    std::mt19937 random(seed);
    const std::vector<std::string> files = filesOfThePack();
    ASSERT_FALSE(files.empty());
    const std::string file = files[std::uniform_int_distribution<std::size_t>(0, files.size() - 1)(random)];
    const bool removed = std::bernoulli_distribution(0.5)(random);
    const int game = std::uniform_int_distribution(1, LastGame)(random);
    std::cout << "Seed " << seed << (removed ? " removes " : " cuts short ") << file << ", then game " << game
              << std::endl;

    if (removed) {
        serveWithout(file);
        ASSERT_FALSE(Files::instance().exists(file));
    } else {
        const auto original = Files::instance().readText(file);
        ASSERT_TRUE(original) << file;
        serveInstead(file, original->substr(0, original->size() / 2));
        ASSERT_EQ(Files::instance().fullPath(file), getDataFolder() + "broken/" + file);
    }
    // A damage may keep the game from starting, or a screen from being built: the notices are told all the same.
    try {
        gotoGame(MainMap);
        runMonkey(GetParam(), SecondsOnMap);
        gotoGame(game);
        runMonkey(GetParam(), SecondsInGame);
    } catch (const PlayError& error) {
        std::cout << error.what() << std::endl;
    }

    std::vector<std::string> told;
    for (const Notice& notice : getNotices())
        told.push_back(notice.detail);
    const bool logged = wasLogged(file);
    std::cout << "Seed " << seed << ": " << file << (logged ? " was logged" : " was not logged") << ", " << told.size()
              << " notices" << std::endl;
    // Else the sample would pass without telling anything.
    if (!offset) {
        ASSERT_TRUE(logged) << "The sample's seeds no longer damage a file that is used: choose others";
    }
    if (logged) {
        EXPECT_THAT(told, testing::Contains(testing::HasSubstr(file)));
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, PackMonkey, testing::Values(4, 22, 27, 38));

}  // namespace
}  // namespace tavro
