/*
 * Plays the shell popping game and checks its lesson, requests, clock, stars and special pieces.
 * Most tests call start, which answers the lesson, and then let the walkthrough choose a group by
 * a scoring function, where the highest score wins and 0 rules a group out. A pop reports whether
 * the board accepted it, so a refused tap can be tested as well. Wanted shells send copies to the
 * signs, which takes time, so checks of signs and stars wait for the arrival.
 */
#include "games/p004/ShellGrid.h"
#include "play/support/PlayTest.h"
#include "play/walkthroughs/PopMatchWalkthrough.h"

#include "engine/core/Text.h"
#include "engine/scene/View.h"

#include <algorithm>

namespace tavro {
namespace {

using Board = PopMatchWalkthrough;
using p004::Cell;
using p004::Pieces;

constexpr int Game = 4;
constexpr const char* ArrivalSound = "P004_004";

class PopMatch : public PlayTest {
protected:
    Cell chooseBiggest() { return board.choose(Board::sizeOf); }

    Cell chooseLoneShell()
    {
        // The result serves as a score of 1 or 0. A special can stand alone in its group too, and
        // is left out because tapping it would set it off.
        return board.choose([](const Pieces& group) { return group.size() == 1 && !group.front()->isSpecial(); });
    }

    void waitForLesson()
    {
        gotoGame(Game);
        waitFor(ofClass("LessonVeil"));
        wait(1.5);
    }

    void start()
    {
        waitForLesson();
        tap(waitFor(Board::pulsing())->getWorldPosition());
        board.waitForPlay();
    }

    /// The first game of the test has come to its end, by the clock or by the last request, and takes no more taps.
    bool hasEnded()
    {
        return countSounds(Board::TimeUpSound) > 0 || countSounds(Board::RequestDoneSound) >= Board::RequestsToWin;
    }

    // A label without text yields an empty string, on which std::stoi throws, so the test fails
    // instead of reading a zero.
    int numberOn(const Query& label) { return std::stoi(describe(*waitFor(label)).text.value_or("")); }
    int countLitStars() { return count(withFile("xxy.png")); }

    /// As the finish dialog shows them.
    int countWonStars()
    {
        waitFor(nameStartsWith("button_") && touchable());
        return count(nameStartsWith("heart_") && Board::fullSize());
    }

    /// Pops a group of the size that leaves this special, and the smallest groups until there is one.
    RefPtr<Node> earn(const std::string& special, int fewest, int most)
    {
        // For a shark, groups of 5 or 6 fit and score 200. The rest score 100 less their size, so
        // a pair with 98 goes before a trio with 97, and single pieces score 0.
        const auto fits = [&](const Pieces& group) {
            return Board::sizeOf(group) >= fewest && Board::sizeOf(group) <= most;
        };
        while (!shows(withFile(special))) {
            const Pieces group = board.chooseGroup([&](const Pieces& each) {
                return fits(each) ? 200 : each.size() < 2 ? 0 : 100 - Board::sizeOf(each);
            });
            if (!board.pop(group.front()->cell))
                throw PlayError("The game ended without a " + special);
            EXPECT_EQ(shows(withFile(special)), fits(group)) << "after a group of " << group.size();
        }
        return find(withFile(special));
    }

    /// Sets a special off. It must take all that lies in its area, and unless it meets another special no more.
    void expectToClear(const Node& special, const std::function<bool(const Node&, int across, int up)>& isInArea,
                       const std::function<void()>& meanwhile = {})
    {
        // The pieces are sorted into hit and spared before the tap, by their distance in cells,
        // because the board moves once the special goes off.
        const Cell middle = board.cellOf(special);
        Nodes hit;
        Nodes spared;
        for (const auto& shell :
             findAll(Board::onBoard() && where([&](const Node& node) { return &node != &special; }))) {
            const Cell cell = board.cellOf(*shell);
            const bool isHit = isInArea(*shell, std::abs(cell.column - middle.column), std::abs(cell.row - middle.row));
            (isHit ? hit : spared).push_back(shell);
        }
        ASSERT_TRUE(board.pop(middle, meanwhile));

        const auto isGone = [](const Node* shell) { return !shell->isRunning(); };
        EXPECT_TRUE(std::ranges::all_of(hit, isGone));
        // Both sides must agree. If only plain shells were hit, the spared ones are all still
        // there; if another special was among the hit, it went off too and must have taken at
        // least one spared piece.
        EXPECT_EQ(std::ranges::none_of(spared, isGone), std::ranges::all_of(hit, Board::isPlainShell));
        board.look();
    }

    void expectACopyToReachItsSign()
    {
        const RefPtr<Node> copy = waitFor(Board::atDepth(46));
        // Taken while the copy is in flight, since a node that has left the scene has no parent to
        // convert its last position with.
        const Node* layout = copy->getParent();
        waitUntil("the arrival", [&] { return !copy->isRunning(); });
        const Vec2 end = layout->toWorldSpace(copy->getPosition());
        EXPECT_TRUE(
            shows(named("ico") && where([&](const Node& icon) { return (centerOf(icon) - end).length() < 8; })));
    }

    PopMatchWalkthrough board{*this};
};

TEST_EVERY_SHAPE(PopMatch, TeachesAndIsWonWithThreeStars)
{
    waitForLesson();
    screenshot("p004/lesson");
    const Nodes lit = findAll(Board::pulsing());
    ASSERT_GE(lit.size(), 3U);
    EXPECT_EQ(count(Board::onBoard() && onScreen()), Board::Columns * Board::Rows);
    EXPECT_GT(colorAt(board.placeOf(board.cellOf(*lit.front())) + Vec2(-33, 33)).g, 130);
    EXPECT_LT(colorAt(board.getBoardCorner() - Vec2(100, 0)).g, 70);

    // Shells of the lit colour score 0, so this is the biggest group of another colour, which the
    // lesson has to refuse.
    EXPECT_FALSE(board.pop(board.choose([&](const Pieces& group) {
        return group.front()->color == Board::colorOf(*lit.front()) ? 0 : Board::sizeOf(group);
    })));
    EXPECT_TRUE(board.pop(board.cellOf(*lit.back())));
    EXPECT_FALSE(shows(ofClass("LessonVeil")));

    waitFor(withFile("counter/3.png"));
    tap(board.placeOf(chooseBiggest()));
    wait(0.3);
    screenshot("p004/countdown");
    board.waitForPlay();
    // The one refill belongs to the pop that answered the lesson, so the tap during the countdown
    // had no effect.
    EXPECT_EQ(countSounds(Board::RefillSound), 1);
    EXPECT_EQ(count((named("ico") || named("sz")) && onScreen()), 3);
    screenshot("p004/requests");

    board.pop(board.chooseWanted(), [&] { expectACopyToReachItsSign(); });
    board.completeRequests(8);
    EXPECT_FALSE(board.pop(chooseBiggest()));
    EXPECT_EQ(countWonStars(), 3);
    EXPECT_EQ(countSounds(Board::RequestDoneSound), 8);
    EXPECT_EQ(countSounds("P004_018"), 8);
    EXPECT_EQ(countSounds("effect_003"), 1);
    screenshot("p004/won");
}

TEST_EVERY_SHAPE(PopMatch, EveryPetStandsWhollyBesideThePool)
{
    // Answers the lesson once, so that the games entered in the loop go straight to play for each
    // pet.
    start();
    const Rect screen = View::instance().getVisibleRect();
    const float poolRight = board.getBoardCorner().x + Board::Columns * Board::CellSize;
    for (int pet = 1; pet <= 5; ++pet) {
        gotoGame(Game, pet);
        board.waitForPlay();
        screenshot(formatText("p004/pet%d", pet));
        const Rect box = worldBoxOf(*find(ofClass("Role")));
        EXPECT_GT(box.left(), poolRight) << "pet " << pet;
        EXPECT_LT(box.right(), screen.right()) << "pet " << pet;
        EXPECT_GT(box.bottom(), screen.bottom()) << "pet " << pet;
        EXPECT_LT(box.top(), screen.top()) << "pet " << pet;
    }
}

TEST_F(PopMatch, TimeRunsOutAndRetryNeedsNoLesson)
{
    start();
    // Each pair lies 0.1 s to one side of a limit: the third star goes at 100 seconds and the
    // second at 140.
    for (const auto& [second, stars] : {std::pair(99.9, 3), {100.1, 2}, {139.9, 2}, {140.1, 1}}) {
        board.waitUntilSecond(second);
        EXPECT_EQ(countLitStars(), stars) << second;
    }
    // At 140.1 of 180 seconds 39.9 are left, which the clock shows as 40.
    EXPECT_EQ(numberOn("sz"), 40);

    // This wobble ends after the time is up, and must not open the board again.
    board.waitUntilSecond(179.8);
    tap(board.placeOf(chooseLoneShell()));
    wait(0.8);
    screenshot("p004/time-up");
    EXPECT_EQ(numberOn("sz"), 0);
    EXPECT_EQ(countSounds("P004_003"), 11);
    EXPECT_FALSE(board.pop(chooseBiggest()));
    EXPECT_EQ(countWonStars(), 0);
    EXPECT_EQ(countSounds("effect_003"), 0);

    tap("button_02");
    waitUntilGone("button_02");
    waitForGame(Game);
    board.waitForPlay();
    EXPECT_EQ(countSounds("tech_tap"), 1);
    EXPECT_EQ(countLitStars(), 3);
    EXPECT_TRUE(board.pop(chooseBiggest()));
    expectTheMapToTakeATouch();
}

TEST_F(PopMatch, OneRequestIsWorthAStarAtTimeUp)
{
    start();
    board.completeRequests(1);
    board.waitUntilSecond(180);
    EXPECT_EQ(countWonStars(), 1);
}

TEST_F(PopMatch, ASlowerWinIsWorthTwoStars)
{
    start();
    // The number is a total since the start, not an addition: five requests are done before 101
    // seconds, and the next call plays only the missing three.
    board.completeRequests(5);
    board.waitUntilSecond(101);
    board.completeRequests(8);
    EXPECT_EQ(countWonStars(), 2);
}

TEST_F(PopMatch, ALastRequestThatArrivesAfterTimeUpEndsTheGameOnlyOnce)
{
    start();
    board.completeRequests(5);
    Pieces group;
    for (;;) {
        wait(3);
        // The signs are read once for each choice, after the wait has let earlier copies arrive.
        // Wanted groups score above 100, others 1, so the board keeps moving even when nothing
        // wanted can be popped.
        group = board.chooseGroup([&, wanted = board.readSigns()](const Pieces& each) {
            return each.size() < 2 ? 0 : wanted.contains(each.front()->color) ? 100 + Board::sizeOf(each) : 1;
        });
        const bool isForLastCrab =
            countSounds(Board::RequestDoneSound) == 7 && board.readSigns().contains(group.front()->color);
        // Stops with the group still on the board, once seven requests are done and this single
        // pop is large enough to complete the eighth.
        if (isForLastCrab && Board::sizeOf(group) >= numberOn(named("target") && childOf(Board::fullSize())))
            break;
        ASSERT_TRUE(board.pop(group.front()->cell));
    }

    // Tapped 0.2 s before the end, the shells reach the sign after the time is up. The request
    // still counts, but the stars stay at one and effect_003 is heard once.
    board.waitUntilSecond(179.8);
    tap(board.placeOf(group.front()->cell));
    EXPECT_EQ(countWonStars(), 1);
    wait(3);
    EXPECT_EQ(countSounds(Board::RequestDoneSound), 8);
    EXPECT_EQ(countSounds("effect_003"), 1);
}

TEST_F(PopMatch, TheSignsCountEachWantedShellOnce)
{
    start();
    const auto missing = [&] { return numberOn("crab01/target") + numberOn("crab02/target"); };
    const int asked = missing();
    // The unwanted pair comes first and must leave the sum as it was; the wanted pair then lowers
    // it by 2. The two arrival sounds are therefore both from the second pop.
    for (const bool isWanted : {false, true}) {
        const Pieces pair = board.chooseGroup([&, wanted = board.readSigns()](const Pieces& group) {
            return group.size() == 2 && wanted.contains(group.front()->color) == isWanted;
        });
        ASSERT_TRUE(board.pop(pair.front()->cell));
        wait(1);
        EXPECT_EQ(missing(), isWanted ? asked - 2 : asked);
    }
    EXPECT_EQ(countSounds(ArrivalSound), 2);
}

TEST_F(PopMatch, ALoneShellOnlyWobblesAndLeavesTheHintAlone)
{
    start();
    board.pop(chooseBiggest());
    wait(5);
    // The hint is nearly due, 5 seconds after the last pop. It has to show within 0.6 s of this
    // tap, which it could not if a wobble started the waiting time afresh.
    EXPECT_FALSE(board.pop(chooseLoneShell()));
    EXPECT_FALSE(shows(Board::pulsing()));
    wait(0.6);
    ASSERT_GE(count(Board::pulsing()), 2);
    EXPECT_TRUE(board.pop(board.cellOf(*find(Board::pulsing()))));
    EXPECT_FALSE(shows(Board::pulsing()));
}

TEST_F(PopMatch, TheSharkClearsADiamond)
{
    start();
    // A piece 1 across and 1 up is hit, one 2 across and 1 up is spared. Away from the edges that
    // makes 13 cells with the shark's own.
    expectToClear(*earn("shark", 5, 6), [](const Node&, int across, int up) { return across + up <= 2; });
}

TEST_EVERY_SHAPE(PopMatch, ThePufferClearsItsRowAndColumn)
{
    start();
    const RefPtr<Node> puffer = earn("puffer", 7, 8);
    const Vec2 place = puffer->getWorldPosition();
    const auto watchBlast = [&] {
        wait(0.3);
        Vec2 sum;
        for (const auto& jet : findAll(withFile("blast")))
            sum += jet->getWorldPosition();
        // Four jets that fly apart evenly have their mean at the puffer. The place was read
        // beforehand, as the puffer is gone by now.
        EXPECT_LT((sum / 4 - place).length(), 1);
        if (getScreenSize() == DefaultScreenSize)
            showcase("pop-match");
    };
    const auto isInLine = [](const Node&, int across, int up) { return across == 0 || up == 0; };
    expectToClear(*puffer, isInLine, watchBlast);
}

TEST_F(PopMatch, TheOctopusClearsTheColourThatItShows)
{
    start();
    const RefPtr<Node> octopus = earn("octopus", 9, Board::Columns * Board::Rows);
    screenshot("p004/octopus");
    const int first = Board::colorOf(*octopus);
    // The octopus changes colour by itself. Reading the colour right after a change leaves the
    // most time to tap before the next one.
    ASSERT_TRUE(waitAtMost(1.6, [&] { return Board::colorOf(*octopus) != first; }));
    const Query prey = withSkin("shell0" + std::to_string(Board::colorOf(*octopus)));
    expectToClear(*octopus, [&](const Node& shell, int, int) { return prey.matches(shell); });
}

TEST_F(PopMatch, SurvivesAToddler)
{
    waitForLesson();
    runMonkey(4, 5, stayingInTheGame());
    if (shows(ofClass("LessonVeil")))
        tap(waitFor(Board::pulsing())->getWorldPosition());
    runMonkey(5, 60, stayingInTheGame());
    wait(4);
    EXPECT_GT(countSounds(Board::RefillSound), 2);
    // Given long enough, the toddler plays the game to its end, by the clock or by the last request, which may also
    // come while the board is tapped.
    if (!hasEnded()) {
        // A refused pop is accepted only if the game came to its end during the attempt.
        EXPECT_TRUE(board.pop(chooseBiggest()) || hasEnded());
    }
    expectTheMapToTakeATouch();
}

TEST_F(PopMatch, TheBackKeyLeavesInTheLessonAndInTheMiddleOfAPop)
{
    waitForLesson();
    backToMap();

    start();
    tap(board.placeOf(board.chooseWanted()));
    backToMap();
    // The lesson left unanswered above is given again by start, hence two of these sounds in one
    // test.
    EXPECT_EQ(countSounds("tech_tap"), 2);
}

}  // namespace
}  // namespace tavro
