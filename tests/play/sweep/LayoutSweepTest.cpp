#include "app/scenes/PBase.h"
#include "engine/files/Files.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/scene/NameLookups.h"
#include "play/ChildProcess.h"
#include "play/support/HubPlay.h"
#include "play/support/LayoutEdit.h"
#include "play/walkthroughs/BathWalkthrough.h"
#include "play/walkthroughs/IcedDrinkWalkthrough.h"
#include "play/walkthroughs/PearlHuntWalkthrough.h"
#include "play/walkthroughs/PopMatchWalkthrough.h"
#include "play/walkthroughs/SalonWalkthrough.h"
#include "play/walkthroughs/SurfRaceWalkthrough.h"
#include "toolkit/layout/KSLayerJson.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <tuple>

// Takes away, in turn, each node of a layout that a screen asks for by name, and plays the screen without it. The
// game must neither crash nor end, the back key must still lead to the map, and the node must be a miss that names it
// and its file. The names are those that the screen was heard to ask for while a game was played to its end, step by
// step, so that the sweep covers every lookup of every step.
//
// In the checks it tries the nodes that once did harm, and a few more of each screen, chosen by TAVRO_SWEEP_SEED.
// TAVRO_SWEEP=all tries them all, which takes long; run the test program alone then, as ctest would stop it.
// TAVRO_SWEEP=NAME tries the nodes of that name alone, and fails for each screen that asks for none; choose the
// screens that have it with --gtest_filter.

namespace tavro {
namespace {

constexpr double MonkeySeconds = 4;
/// Beside those always taken away: each removal plays a game to its end, once under the sanitizers too.
constexpr std::size_t SampledRemovals = 1;
constexpr double SecondsBeforeTheEnd = 2;

/// A layout node by the file that holds it.
struct Removal {
    std::string file;
    std::string name;
    bool operator<(const Removal& other) const { return std::tie(file, name) < std::tie(other.file, other.name); }
};

struct Screen {
    const char* name;
    std::function<void(HubPlay&)> visit;
    /// Tried in the checks whatever the seed: nodes whose absence once crashed the screen or ended the game unseen.
    std::vector<std::string> always = {};
};

/// A player outside the usual test body, one to a child process.
class Visitor final : public HubPlay {
public:
    using HubPlay::backToMap;
    using HubPlay::enterRoom;
    using HubPlay::leaveGift;
    using HubPlay::runMonkey;

    Visitor() { allowMisses(); }
    void TestBody() override {}
};

Monkey::Habits staying()
{
    return {.backKeysPerMinute = 0, .avoided = withFile("common/back.png") || withFile("common/next.png")};
}

void playGame(HubPlay& player, int game)
{
    auto& visitor = static_cast<Visitor&>(player);
    visitor.gotoGame(game);
    visitor.runMonkey(static_cast<std::uint32_t>(game), MonkeySeconds, staying());
}

/// Plays a game by its walkthrough, from its start to its finish dialog.
template <class Walkthrough>
void playToEnd(HubPlay& player, int game)
{
    player.gotoGame(game);
    Walkthrough(player).playToEnd();
}

const std::vector<Screen>& screens()
{
    static const std::vector<Screen> all{
        {"Salon", [](HubPlay& player) { playToEnd<SalonWalkthrough>(player, 1); }, {"offset", "plasterLayer"}},
        {"Bath", [](HubPlay& player) { playToEnd<BathWalkthrough>(player, 2); }, {"point"}},
        {"SurfRace", [](HubPlay& player) { playToEnd<SurfRaceWalkthrough>(player, 3); }, {"pic"}},
        {"PopMatch", [](HubPlay& player) { playToEnd<PopMatchWalkthrough>(player, 4); }},
        {"IcedDrink", [](HubPlay& player) { playToEnd<IcedDrinkWalkthrough>(player, 5); }, {"icon", "rote"}},
        {"PearlHunt", [](HubPlay& player) { playToEnd<PearlHuntWalkthrough>(player, 6); }},
        {"DressUp", [](HubPlay& player) { playGame(player, 7); }},
        {"Finish",
         [](HubPlay& player) {
             playGame(player, 3);
             auto game = player.find(ofKind<PBase>());
             if (auto* base = dynamic_cast<PBase*>(game.get()))
                 base->gameFinish(GameNumber::SurfRace, 2, 0);
             static_cast<Visitor&>(player).runMonkey(30, MonkeySeconds, {.backKeysPerMinute = 0});
         }},
        {"Map",
         [](HubPlay& player) {
             player.gotoGame(8);
             static_cast<Visitor&>(player).runMonkey(80, MonkeySeconds, {.backKeysPerMinute = 6});
         },
         {"backButton", "houseUI"}},
        {"Room",
         [](HubPlay& player) {
             auto& visitor = static_cast<Visitor&>(player);
             visitor.leaveGift(2, 5, 3);
             visitor.enterRoom(1);
             visitor.runMonkey(81, MonkeySeconds, {.backKeysPerMinute = 0, .avoided = named("backButton")});
         },
         {"role"}},
    };
    return all;
}

/// A child process inherits the failures that the test had before it, so it counts its own.
int countFailures()
{
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int part = 0; part < result.total_part_count(); ++part)
        failures += result.GetTestPartResult(part).failed() ? 1 : 0;
    return failures;
}

/// The file of the nearest layout that holds the node, or empty.
std::string layoutOf(const Node& where)
{
    const KSLayerJson* layout = KSLayerJson::findHolder(where);
    return layout ? layout->getJsonFileName() : "";
}

/// Plays the screen as it is, and writes what it asked for: a line "FILE NAME" a lookup, with "-" for a node outside
/// any layout, and "FILE" for each layout it built.
bool recordLookups(const Screen& screen, const std::string& record)
{
    return runInChildProcess([&] {
        std::set<std::pair<std::string, std::string>> asked;
        NameLookups::listen([&](const Node& where, std::string_view name) {
            if (!name.empty())
                asked.emplace(layoutOf(where), name);
        });
        {
            Visitor visitor;
            screen.visit(visitor);
        }
        NameLookups::listen({});
        std::ofstream out(record);
        for (const auto& [file, name] : asked)
            out << (file.empty() ? "-" : Files::instance().fullPath(file)) << ' ' << name << '\n';
        return !testing::Test::HasFailure() && out.good();
    });
}

/// Empty when the file is missing, as a record is after a crash.
std::string readWhole(const std::string& path)
{
    return Files::instance().readText(path).value_or("");
}

/// The nodes that the record names and that the layouts it built declare. A name asked of a node outside any layout
/// counts in each of them.
std::vector<Removal> removalsOf(const std::string& record)
{
    std::map<std::string, std::set<std::string>> layouts;
    std::set<std::string> loose;
    std::set<Removal> found;
    std::istringstream lines(readWhole(record));
    for (std::string file, name; lines >> file >> name;) {
        if (file == "-") {
            loose.insert(name);
            continue;
        }
        if (!layouts.contains(file))
            layouts[file] = LayoutEdit(file).getNames();
        if (layouts[file].contains(name))
            found.insert({file, name});
    }
    for (const auto& [file, names] : layouts) {
        for (const std::string& name : loose) {
            if (names.contains(name))
                found.insert({file, name});
        }
    }
    return {found.begin(), found.end()};
}

std::string sweepChoice()
{
    const char* choice = std::getenv("TAVRO_SWEEP");
    return choice ? choice : "";
}

bool sweepsOneName()
{
    return !sweepChoice().empty() && sweepChoice() != "all";
}

std::vector<Removal> chooseSample(std::vector<Removal> removals, std::size_t screenIndex)
{
    const Screen& screen = screens().at(screenIndex);
    const std::string choice = sweepChoice();
    if (choice == "all")
        return removals;
    if (!choice.empty()) {
        std::erase_if(removals, [&](const Removal& removal) { return removal.name != choice; });
        return removals;
    }
    for (const std::string& name : screen.always) {
        EXPECT_TRUE(std::ranges::any_of(removals, [&](const Removal& removal) { return removal.name == name; }))
            << screen.name << " no longer asks for \"" << name << "\", which the sweep always takes away";
    }
    const char* seedText = std::getenv("TAVRO_SWEEP_SEED");
    std::mt19937 random(static_cast<std::uint32_t>((seedText ? std::strtoul(seedText, nullptr, 10) : 0) + screenIndex));
    std::shuffle(removals.begin(), removals.end(), random);
    const auto firstChosenBySeed = std::partition(removals.begin(), removals.end(), [&](const Removal& removal) {
        return std::ranges::find(screen.always, removal.name) != screen.always.end();
    });
    const auto fixed = static_cast<std::size_t>(firstChosenBySeed - removals.begin());
    removals.resize(std::min(removals.size(), fixed + SampledRemovals));
    return removals;
}

std::string fileName(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

/// What a play without the node came to: a fault, and a note on how the screen took it.
struct Verdict {
    std::string fault;
    std::string note;
    /// Of game time played.
    double seconds = 0;
};

/// A node that a layout was found to lack.
struct Miss {
    std::string file;
    std::string name;
};

/// A miss may name the node, or one below it that the game asked for first.
bool namesTheNode(const std::vector<Miss>& misses, const Removal& removal, const std::set<std::string>& gone)
{
    return std::ranges::any_of(
        misses, [&](const Miss& miss) { return gone.contains(miss.name) && removal.file.ends_with('/' + miss.file); });
}

/// Whether the game has told the desktop that it cannot go on, which leaves it waiting for an answer.
bool hasToldOfItsEnd(Visitor& visitor)
{
    return visitor.platform().hasRequest(PlatformAction::AskWithButtons) && visitor.getGameNumber() == 0;
}

/// The screen may fall short of what the visit expects, such as a house to open; that alone is no fault. The game must
/// go on, or, without a map, tell of its end.
Verdict judge(Visitor& visitor, const Screen& screen)
{
    Verdict verdict;
    try {
        screen.visit(visitor);
    } catch (const PlayError& error) {
        verdict.note = error.what();
    }
    try {
        if (hasToldOfItsEnd(visitor)) {
            verdict.note = "the game told of its end";
        } else {
            visitor.backToMap();
            visitor.wait(SecondsBeforeTheEnd);
        }
    } catch (const std::exception& error) {
        verdict.fault = error.what();
    }
    if (verdict.fault.empty() && Director::instance().hasEnded() && !hasToldOfItsEnd(visitor))
        verdict.fault = "the game ended";
    return verdict;
}

/// Plays the screen with the node taken away.
Verdict playWithout(const Screen& screen, const Removal& removal, const std::string& folder)
{
    const std::string resources = folder + "pack/";
    const std::string relative = removal.file.substr(removal.file.find("/game/") + 1);
    LayoutEdit layout(removal.file);
    if (layout.remove(removal.name) == 0)
        return {.fault = "the layout has no such node"};
    const std::set<std::string> gone = layout.getGone();
    if (!Files::createFolders(folderOf(resources + relative)) ||
        !Files::writeAtomically(resources + relative, layout.getText()))
        return {.fault = "the layout could not be written"};

    const std::string record = folder + "verdict";
    Files::remove(record);
    std::ignore = runInChildProcess([&] {
        const int earlierFailures = countFailures();
        std::vector<Miss> misses;
        NameLookups::listenForMisses([&](const std::string& file, std::string_view name, std::string_view) {
            misses.push_back({.file = file, .name = std::string(name)});
        });
        Verdict verdict;
        {
            Visitor visitor;
            Files::instance().addSearchPath(resources, true);
            verdict = judge(visitor, screen);
            verdict.seconds = visitor.getTime();
        }
        // Misses may come from another thread until the listening ends.
        NameLookups::listenForMisses({});
        if (verdict.fault.empty() && !namesTheNode(misses, removal, gone))
            verdict.fault = "no miss names the node and its file";
        if (verdict.fault.empty() && countFailures() > earlierFailures)
            verdict.fault = "the play failed";
        std::ofstream(record) << (verdict.fault.empty() ? "ok" : "fault") << '\n'
                              << (verdict.fault.empty() ? verdict.note : verdict.fault) << '\n'
                              << verdict.seconds << '\n';
        return verdict.fault.empty();
    });
    Files::remove(resources + relative);

    std::istringstream lines(readWhole(record));
    std::string outcome;
    std::string text;
    double seconds = 0;
    if (!std::getline(lines, outcome) || !std::getline(lines, text) || !(lines >> seconds))
        return {.fault = "the game crashed"};
    return outcome == "ok" ? Verdict{.note = text, .seconds = seconds} : Verdict{.fault = text, .seconds = seconds};
}

class LayoutSweep : public testing::TestWithParam<std::size_t> {};

TEST_P(LayoutSweep, MissesEachNodeAndPlaysOn)
{
    const auto start = std::chrono::steady_clock::now();
    const Screen& screen = screens().at(GetParam());
    const TemporaryFolder temporary;
    const std::string& folder = temporary.path();
    ASSERT_TRUE(recordLookups(screen, folder + "lookups")) << "the screen cannot be played as it is";

    const auto all = removalsOf(folder + "lookups");
    const auto chosen = chooseSample(all, GetParam());
    // Each screen is played in a process of its own, so a chosen name is looked for screen by screen.
    if (sweepsOneName())
        EXPECT_FALSE(chosen.empty()) << screen.name << " asks for no node \"" << sweepChoice() << '"';
    else
        EXPECT_FALSE(chosen.empty()) << "nothing that " << screen.name << " asks for by name can be taken away";
    std::cout << screen.name << ": " << all.size() << " nodes asked for by name, " << chosen.size() << " taken away"
              << std::endl;
    double seconds = 0;
    for (const Removal& removal : chosen) {
        std::cout << "Without \"" << removal.name << "\" in " << fileName(removal.file) << std::endl;
        const Verdict verdict = playWithout(screen, removal, folder);
        seconds += verdict.seconds;
        if (!verdict.note.empty())
            std::cout << "  " << verdict.note << std::endl;
        EXPECT_EQ(verdict.fault, "") << "without \"" << removal.name << "\" in " << removal.file;
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << screen.name << ": " << chosen.size() << " removals played for " << formatText("%.0f", seconds)
              << " game seconds, in " << formatText("%.0f", wallSeconds) << " s" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(, LayoutSweep, testing::Range<std::size_t>(0, 10),
                         [](const testing::TestParamInfo<std::size_t>& screen) {
                             return std::string(screens().at(screen.param).name);
                         });

}  // namespace
}  // namespace tavro
