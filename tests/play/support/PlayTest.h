#pragma once

#include "play/Monkey.h"
#include "play/ScriptedPlayer.h"
#include "play/support/LayoutEdit.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace tavro {

class Role;

/// A test that plays the whole game, with all the words of ScriptedPlayer:
///
///     TEST_F(Salon, SavesTheHair)
///     {
///         inEarlierRun([&] {
///             gotoGame(1);
///             down("comb");
///             scrub("hair");
///             up();
///             screenshot("salon/combed");
///             tap(withFile("common/next.png"));
///         });
///         gotoGame(8);
///         EXPECT_TRUE(shows(withFile("hair.png")));
///     }
///
/// It starts on an empty data folder, and fails on any miss. Each test has a process of its own, also when the test
/// program is run by hand. A failed one prints the tree. TAVRO_SCREEN_SIZE, such as 1024x768, changes the screen of
/// the tests that do not choose one.
class PlayTest : public testing::Test, public ScriptedPlayer {
protected:
    static constexpr int MainMap = 8;

    PlayTest();
    ~PlayTest() override;

    /// Plays in another process on the same data folder, which then ends without saving anything more. What follows is
    /// a restart, so nothing may have launched the game before. Only files leave that process, not variables.
    void inEarlierRun(const std::function<void()>& play);
    /// The same, but that process is killed at the end of the play, as a crash or a power cut would end it.
    void inKilledRun(const std::function<void()>& play);

    /// Draws the frame. When TAVRO_SCREENSHOTS names a folder, as under scripts/screenshots, it is written there. The
    /// name may begin with a subfolder, and has no extension.
    void screenshot(const std::string& name);
    /// A screenshot that also goes into the documentation: a screen's best moment.
    void showcase(const std::string& name);

    /// Lets a monkey play. TAVRO_MONKEY_SEED is added to the seed, and TAVRO_MONKEY_SECONDS replaces the time.
    void runMonkey(std::uint32_t seed, double seconds, Monkey::Habits habits = {});
    /// The habits of a monkey that stays in the game that runs now: it presses no back key, keeps off the back button,
    /// and stops once the game is over, so that it never taps the finish dialog into another screen.
    Monkey::Habits stayingInTheGame();
    /// The finish dialog shows, or another screen runs.
    bool isOver(int game);
    /// Presses the back key, as often as it takes, until the main map takes touches.
    void backToMap();
    /// The pet that stands in the place.
    Role& findPet(const Query& place);
    /// The file of the picture that the pet's slot shows.
    static std::string pictureIn(const Role& pet, const std::string& slot);
    /// The end of every monkey's play: the back key leads to the map, which settles, and a tap there opens a house.
    void expectTheMapToTakeATouch();

    /// A stage of a game in steps: the step that it lies in, how long a monkey plays there, and how a player then leads
    /// on from wherever it left the stage.
    struct Stage {
        int step;
        double monkeySeconds;
        std::function<void()> leadOn;
    };
    /// A monkey plays at every stage in turn, each time followed by a rest and by the player. It ends on the map. The
    /// monkeys of the stages stay on them: they press no back key, keep off the back and next buttons, and stop once
    /// the game has gone on past their step, as it does after steps that end by themselves. Then the player leaves that
    /// stage to the monkey, and leads on from the next.
    void romp(const std::vector<Stage>& stages, double restSeconds);
    /// Leads through the stages before this one, each after the rest, lets a monkey play there for a few seconds, and
    /// ends on the map.
    void rompAt(std::size_t stage, const std::vector<Stage>& stages, double restSeconds);

    /// For a test that takes a resource away on purpose.
    void allowMisses() { m_allowsMisses = true; }
    /// Serves the game this text in place of the pack's file, and allows the misses that this brings.
    void serveInstead(const std::string& file, const std::string& text);
    /// Serves the game the pack without the file, and allows the misses that this brings. Before the game launches.
    void serveWithout(const std::string& file);
    /// Serves the layout with the damage for the play, which may end early, as when the screen is left unbuilt. Then
    /// the map must take a touch, and a miss of that layout must name what the damage took.
    void expectLeftForTheMap(const std::string& file, const LayoutDamage& damage, const std::function<void()>& play);

private:
    Monkey::Habits stayingOnTheStage(int game, int step);
    /// The game is over, or stands at a later step.
    bool isPast(int game, int step);
    void conclude();
    void expectNoMisses() const;
    /// Plays in a child process, turning an error of the play into a failure, which ends normally or is killed.
    void inOtherProcess(const std::function<void()>& play, bool killed);
    void writePicture(const char* folderVariable, const std::string& name, const Image& picture) const;

    bool m_allowsMisses = false;
};

template <class Fixture>
class OnEveryShape : public Fixture, public testing::WithParamInterface<Size> {
protected:
    OnEveryShape() { this->setScreenSize(GetParam()); }
};

std::string nameOfShape(const testing::TestParamInfo<Size>& shape);
std::string nameOfDamage(const testing::TestParamInfo<LayoutDamage>& damage);

}  // namespace tavro

/// Like TEST_F, but plays at 1363x768, 1024x768 and 2340x1080.
#define TEST_EVERY_SHAPE(Fixture, Name)                                                                                \
    using Fixture##Name = OnEveryShape<Fixture>;                                                                       \
    INSTANTIATE_TEST_SUITE_P(, Fixture##Name, testing::Values(Size(1363, 768), Size(1024, 768), Size(2340, 1080)),     \
                             nameOfShape);                                                                             \
    TEST_P(Fixture##Name, At)
