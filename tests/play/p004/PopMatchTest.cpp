#include "games/p004/ShellGrid.h"
#include "play/support/PlayTest.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tavro {
namespace {

using p004::Cell;
using p004::Piece;
using p004::Pieces;

constexpr int Game = 4;
constexpr int Columns = 10;
constexpr int Rows = 7;
constexpr float CellSize = 70;
constexpr const char* RefillSound = "P004_014";
constexpr const char* ArrivalSound = "P004_004";
constexpr const char* RequestDoneSound = "P004_012";

Query atDepth(int zOrder)
{
    return withFile("skeleton/p004/") && where([zOrder](const Node& node) { return node.getZOrder() == zOrder; });
}

Query onBoard()
{
    return atDepth(40) || atDepth(45);
}

Query pulsing()
{
    return onBoard() && where([](const Node& node) { return node.getActionCount() > 0; });
}

Query fullSize()
{
    return where([](const Node& node) { return node.getScaleX() > 0.95f; });
}

bool isPlainShell(const Node* node)
{
    return withFile("p004/shell/").matches(*node);
}

int colorOf(const Node& node)
{
    return describe(node).skin.value_or("0").back() - '0';
}

int sizeOf(const Pieces& group)
{
    return static_cast<int>(group.size());
}

class PopMatch : public PlayTest {
protected:
    Vec2 getBoardCorner() { return getRoot().getContentSize().center() - Vec2(350, 265); }
    Vec2 placeOf(Cell cell) { return getBoardCorner() + Vec2(cell.column + 0.5, cell.row + 0.5) * CellSize; }

    Cell cellOf(const Node& shell)
    {
        const Vec2 inCells = (shell.getWorldPosition() - getBoardCorner()) / CellSize;
        return {static_cast<int>(std::floor(inCells.x)), static_cast<int>(std::floor(inCells.y))};
    }

    /// Copies the board from the screen, where every cell must hold one shell.
    p004::ShellGrid look()
    {
        const Nodes shells = findAll(onBoard());
        if (shells.size() != m_pieces.size())
            throw PlayError("The board has " + std::to_string(shells.size()) + " shells");

        p004::ShellGrid seen(Columns, Rows);
        for (std::size_t index = 0; index < shells.size(); ++index) {
            const Node& shell = *shells[index];
            const Cell cell = cellOf(shell);
            const bool isCentered = (shell.getWorldPosition() - placeOf(cell)).length() < 0.1f;
            if (!isCentered || cell.row < 0 || cell.row >= Rows || seen.at(cell))
                throw PlayError("Out of place: " + summaryOf(shell));
            m_pieces[index].color = isPlainShell(&shell) ? colorOf(shell) : p004::NoColor;
            seen.put(m_pieces[index], cell);
        }
        return seen;
    }

    /// The group with the best score. A special is a group of its own.
    Pieces chooseGroup(const std::function<int(const Pieces&)>& score)
    {
        const p004::ShellGrid seen = look();
        std::vector<Pieces> groups;
        for (Piece* piece : seen.getPieces())
            groups.push_back(piece->isSpecial() ? Pieces{piece} : seen.findGroup(*piece));
        return std::ranges::max(groups, {}, score);
    }

    Cell choose(const std::function<int(const Pieces&)>& score) { return chooseGroup(score).front()->cell; }
    Cell chooseBiggest() { return choose(sizeOf); }

    Cell chooseLoneShell()
    {
        return choose([](const Pieces& group) { return group.size() == 1 && !group.front()->isSpecial(); });
    }

    /// A move for the crabs, or else one that stirs the board.
    Cell chooseWanted()
    {
        return choose([&, wanted = readSigns()](const Pieces& group) {
            if (group.front()->isSpecial())
                return 25;
            return group.size() < 2 ? 0 : sizeOf(group) * (wanted.contains(group.front()->color) ? 10 : 1);
        });
    }

    std::set<int> readSigns()
    {
        std::set<int> colors;
        for (int color = 1; color <= p004::ColorCount; ++color) {
            if (shows(withFile("shell0" + std::to_string(color) + "_1.png") && childOf(fullSize())))
                colors.insert(color);
        }
        return colors;
    }

    /// Taps, and waits for the board to settle. False when nothing has popped after four seconds.
    bool pop(Cell cell, const std::function<void()>& meanwhile = {})
    {
        const int refills = countSounds(RefillSound);
        tap(placeOf(cell));
        if (meanwhile)
            meanwhile();
        const bool popped = waitAtMost(4, [&] { return countSounds(RefillSound) > refills; });
        wait(0.55);
        return popped;
    }

    void waitForLesson()
    {
        gotoGame(Game);
        waitFor(ofClass("LessonVeil"));
        wait(1.5);
    }

    void waitForPlay()
    {
        const int starts = countSounds("tech_cmplete");
        waitUntil("the start", [&] { return countSounds("tech_cmplete") > starts; });
        m_startTime = getTime();
        waitUntil("both requests", [&] { return readSigns().size() == 2; });
        wait(0.1);
    }

    void start()
    {
        waitForLesson();
        tap(waitFor(pulsing())->getWorldPosition());
        waitForPlay();
    }

    void waitUntilSecond(double second) { wait(m_startTime + second - getTime()); }
    int numberOn(const Query& label) { return std::stoi(describe(*waitFor(label)).text.value_or("")); }
    int countLitStars() { return count(withFile("xxy.png")); }

    void completeRequests(int requests)
    {
        while (countSounds(RequestDoneSound) < requests && pop(chooseWanted())) {
        }
    }

    /// As the finish dialog shows them.
    int countWonStars()
    {
        waitFor(nameStartsWith("button_") && touchable());
        return count(nameStartsWith("heart_") && fullSize());
    }

    /// Pops a group of the size that leaves this special, and the smallest groups until there is one.
    RefPtr<Node> earn(const std::string& special, int fewest, int most)
    {
        const auto fits = [&](const Pieces& group) { return sizeOf(group) >= fewest && sizeOf(group) <= most; };
        while (!shows(withFile(special))) {
            const Pieces group = chooseGroup([&](const Pieces& each) {
                return fits(each) ? 200 : each.size() < 2 ? 0 : 100 - sizeOf(each);
            });
            if (!pop(group.front()->cell))
                throw PlayError("The game ended without a " + special);
            EXPECT_EQ(shows(withFile(special)), fits(group)) << "after a group of " << group.size();
        }
        return find(withFile(special));
    }

    /// Sets a special off. It must take all that lies in its area, and unless it meets another special no more.
    void expectToClear(const Node& special, const std::function<bool(const Node&, int across, int up)>& isInArea,
                       const std::function<void()>& meanwhile = {})
    {
        const Cell middle = cellOf(special);
        Nodes hit;
        Nodes spared;
        for (const auto& shell : findAll(onBoard() && where([&](const Node& node) { return &node != &special; }))) {
            const Cell cell = cellOf(*shell);
            const bool isHit = isInArea(*shell, std::abs(cell.column - middle.column), std::abs(cell.row - middle.row));
            (isHit ? hit : spared).push_back(shell);
        }
        ASSERT_TRUE(pop(middle, meanwhile));

        const auto isGone = [](const Node* shell) { return !shell->isRunning(); };
        EXPECT_TRUE(std::ranges::all_of(hit, isGone));
        EXPECT_EQ(std::ranges::none_of(spared, isGone), std::ranges::all_of(hit, isPlainShell));
        look();
    }

    void expectACopyToReachItsSign()
    {
        const RefPtr<Node> copy = waitFor(atDepth(46));
        const Node* layout = copy->getParent();
        waitUntil("the arrival", [&] { return !copy->isRunning(); });
        const Vec2 end = layout->toWorldSpace(copy->getPosition());
        EXPECT_TRUE(
            shows(named("ico") && where([&](const Node& icon) { return (centerOf(icon) - end).length() < 8; })));
    }

private:
    std::array<Piece, std::size_t{Columns} * Rows> m_pieces;
    double m_startTime = 0;
};

TEST_EVERY_SHAPE(PopMatch, TeachesAndIsWonWithThreeStars)
{
    waitForLesson();
    screenshot("p004/lesson");
    const Nodes lit = findAll(pulsing());
    ASSERT_GE(lit.size(), 3U);
    EXPECT_EQ(count(onBoard() && onScreen()), Columns * Rows);
    EXPECT_GT(colorAt(placeOf(cellOf(*lit.front())) + Vec2(-33, 33)).g, 130);
    EXPECT_LT(colorAt(getBoardCorner() - Vec2(100, 0)).g, 70);

    EXPECT_FALSE(pop(choose(
        [&](const Pieces& group) { return group.front()->color == colorOf(*lit.front()) ? 0 : sizeOf(group); })));
    EXPECT_TRUE(pop(cellOf(*lit.back())));
    EXPECT_FALSE(shows(ofClass("LessonVeil")));

    waitFor(withFile("counter/3.png"));
    tap(placeOf(chooseBiggest()));
    wait(0.3);
    screenshot("p004/countdown");
    waitForPlay();
    EXPECT_EQ(countSounds(RefillSound), 1);
    EXPECT_EQ(count((named("ico") || named("sz")) && onScreen()), 3);
    screenshot("p004/requests");

    pop(chooseWanted(), [&] { expectACopyToReachItsSign(); });
    completeRequests(8);
    EXPECT_FALSE(pop(chooseBiggest()));
    EXPECT_EQ(countWonStars(), 3);
    EXPECT_EQ(countSounds(RequestDoneSound), 8);
    EXPECT_EQ(countSounds("P004_018"), 8);
    EXPECT_EQ(countSounds("effect_003"), 1);
    screenshot("p004/won");
}

TEST_F(PopMatch, TimeRunsOutAndRetryNeedsNoLesson)
{
    start();
    for (const auto& [second, stars] : {std::pair(99.9, 3), {100.1, 2}, {139.9, 2}, {140.1, 1}}) {
        waitUntilSecond(second);
        EXPECT_EQ(countLitStars(), stars) << second;
    }
    EXPECT_EQ(numberOn("sz"), 40);

    // This wobble ends after the time is up, and must not open the board again.
    waitUntilSecond(179.8);
    tap(placeOf(chooseLoneShell()));
    wait(0.8);
    screenshot("p004/time-up");
    EXPECT_EQ(numberOn("sz"), 0);
    EXPECT_EQ(countSounds("P004_003"), 11);
    EXPECT_FALSE(pop(chooseBiggest()));
    EXPECT_EQ(countWonStars(), 0);
    EXPECT_EQ(countSounds("effect_003"), 0);

    tap("button_02");
    waitUntilGone("button_02");
    waitForGame(Game);
    waitForPlay();
    EXPECT_EQ(countSounds("tech_tap"), 1);
    EXPECT_EQ(countLitStars(), 3);
    EXPECT_TRUE(pop(chooseBiggest()));
}

TEST_F(PopMatch, OneRequestIsWorthAStarAtTimeUp)
{
    start();
    completeRequests(1);
    waitUntilSecond(180);
    EXPECT_EQ(countWonStars(), 1);
}

TEST_F(PopMatch, ASlowerWinIsWorthTwoStars)
{
    start();
    completeRequests(5);
    waitUntilSecond(101);
    completeRequests(8);
    EXPECT_EQ(countWonStars(), 2);
}

TEST_F(PopMatch, ALastRequestThatArrivesAfterTimeUpEndsTheGameOnlyOnce)
{
    start();
    completeRequests(5);
    Pieces group;
    for (;;) {
        wait(3);
        group = chooseGroup([&, wanted = readSigns()](const Pieces& each) {
            return each.size() < 2 ? 0 : wanted.contains(each.front()->color) ? 100 + sizeOf(each) : 1;
        });
        const bool isForLastCrab = countSounds(RequestDoneSound) == 7 && readSigns().contains(group.front()->color);
        if (isForLastCrab && sizeOf(group) >= numberOn(named("target") && childOf(fullSize())))
            break;
        ASSERT_TRUE(pop(group.front()->cell));
    }

    waitUntilSecond(179.8);
    tap(placeOf(group.front()->cell));
    EXPECT_EQ(countWonStars(), 1);
    wait(3);
    EXPECT_EQ(countSounds(RequestDoneSound), 8);
    EXPECT_EQ(countSounds("effect_003"), 1);
}

TEST_F(PopMatch, TheSignsCountEachWantedShellOnce)
{
    start();
    const auto missing = [&] { return numberOn("crab01/target") + numberOn("crab02/target"); };
    const int asked = missing();
    for (const bool isWanted : {false, true}) {
        const Pieces pair = chooseGroup([&, wanted = readSigns()](const Pieces& group) {
            return group.size() == 2 && wanted.contains(group.front()->color) == isWanted;
        });
        ASSERT_TRUE(pop(pair.front()->cell));
        wait(1);
        EXPECT_EQ(missing(), isWanted ? asked - 2 : asked);
    }
    EXPECT_EQ(countSounds(ArrivalSound), 2);
}

TEST_F(PopMatch, ALoneShellOnlyWobblesAndLeavesTheHintAlone)
{
    start();
    pop(chooseBiggest());
    wait(5);
    EXPECT_FALSE(pop(chooseLoneShell()));
    EXPECT_FALSE(shows(pulsing()));
    wait(0.6);
    ASSERT_GE(count(pulsing()), 2);
    EXPECT_TRUE(pop(cellOf(*find(pulsing()))));
    EXPECT_FALSE(shows(pulsing()));
}

TEST_F(PopMatch, TheSharkClearsADiamond)
{
    start();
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
    const RefPtr<Node> octopus = earn("octopus", 9, Columns * Rows);
    screenshot("p004/octopus");
    const int first = colorOf(*octopus);
    ASSERT_TRUE(waitAtMost(1.6, [&] { return colorOf(*octopus) != first; }));
    const Query prey = withSkin("shell0" + std::to_string(colorOf(*octopus)));
    expectToClear(*octopus, [&](const Node& shell, int, int) { return prey.matches(shell); });
}

TEST_F(PopMatch, SurvivesAToddler)
{
    waitForLesson();
    const Monkey::Habits stays{.backKeysPerMinute = 0, .avoided = withFile("common/back.png")};
    runMonkey(4, 5, stays);
    if (shows(ofClass("LessonVeil")))
        tap(waitFor(pulsing())->getWorldPosition());
    runMonkey(5, 60, stays);
    wait(4);
    EXPECT_GT(countSounds(RefillSound), 2);
    EXPECT_TRUE(pop(chooseBiggest()));
}

TEST_F(PopMatch, TheBackKeyLeavesInTheLessonAndInTheMiddleOfAPop)
{
    waitForLesson();
    backToMap();

    start();
    tap(placeOf(chooseWanted()));
    backToMap();
    EXPECT_EQ(countSounds("tech_tap"), 2);
}

}  // namespace
}  // namespace tavro
