/*
 * Reads the board from the scene's nodes and plays it with taps. look() turns the shells'
 * positions into a grid, chooseGroup() scores the groups in that grid, and pop() taps a cell and
 * listens for the refill sound. The pieces live in m_pieces, so a new look() overwrites those that
 * an earlier group points to. waitForPlay() sets the start time that waitUntilSecond() counts
 * from, and so must run first.
 */
#include "play/walkthroughs/PopMatchWalkthrough.h"

#include <algorithm>
#include <cmath>

namespace tavro {

using p004::Cell;
using p004::Piece;
using p004::Pieces;

Query PopMatchWalkthrough::atDepth(int zOrder)
{
    return withFile("skeleton/p004/") && where([zOrder](const Node& node) { return node.getZOrder() == zOrder; });
}

Query PopMatchWalkthrough::onBoard()
{
    return atDepth(40) || atDepth(45);
}

Query PopMatchWalkthrough::pulsing()
{
    return onBoard() && where([](const Node& node) { return node.getActionCount() > 0; });
}

Query PopMatchWalkthrough::fullSize()
{
    return where([](const Node& node) { return node.getScaleX() > 0.95f; });
}

bool PopMatchWalkthrough::isPlainShell(const Node* node)
{
    return withFile("p004/shell/").matches(*node);
}

// The last character of the skin's name is the color: a skin that ends in 3 gives 3, and a node
// without a skin gives 0.
int PopMatchWalkthrough::colorOf(const Node& node)
{
    return describe(node).skin.value_or("0").back() - '0';
}

int PopMatchWalkthrough::sizeOf(const Pieces& group)
{
    return static_cast<int>(group.size());
}

Vec2 PopMatchWalkthrough::getBoardCorner()
{
    return m_player.getRoot().getContentSize().center() - Vec2(350, 265);
}

Vec2 PopMatchWalkthrough::placeOf(Cell cell)
{
    return getBoardCorner() + Vec2(cell.column + 0.5, cell.row + 0.5) * CellSize;
}

Cell PopMatchWalkthrough::cellOf(const Node& shell)
{
    // floor() rather than a plain cast, which would round -0.2 up to 0 and hide a shell that lies
    // outside the corner.
    const Vec2 inCells = (shell.getWorldPosition() - getBoardCorner()) / CellSize;
    return {static_cast<int>(std::floor(inCells.x)), static_cast<int>(std::floor(inCells.y))};
}

p004::ShellGrid PopMatchWalkthrough::look()
{
    const auto shells = m_player.findAll(onBoard());
    // This also keeps the index below within m_pieces, which has room for 70.
    if (shells.size() != m_pieces.size())
        throw PlayError("The board has " + std::to_string(shells.size()) + " shells");

    p004::ShellGrid seen(Columns, Rows);
    for (std::size_t index = 0; index < shells.size(); ++index) {
        const Node& shell = *shells[index];
        const Cell cell = cellOf(shell);
        const bool isCentered = (shell.getWorldPosition() - placeOf(cell)).length() < 0.1f;
        // A shell that is still moving is off its cell's middle and throws here, so the board must
        // be at rest before a look.
        if (!isCentered || cell.row < 0 || cell.row >= Rows || seen.at(cell))
            throw PlayError("Out of place: " + summaryOf(shell));
        m_pieces[index].color = isPlainShell(&shell) ? colorOf(shell) : p004::NoColor;
        seen.put(m_pieces[index], cell);
    }
    return seen;
}

Pieces PopMatchWalkthrough::chooseGroup(const std::function<int(const Pieces&)>& score)
{
    const p004::ShellGrid seen = look();
    std::vector<Pieces> groups;
    for (Piece* piece : seen.getPieces())
        groups.push_back(piece->isSpecial() ? Pieces{piece} : seen.findGroup(*piece));
    // A group comes up once for each of its pieces, which does no harm: the first of the best
    // scores wins.
    return std::ranges::max(groups, {}, score);
}

Cell PopMatchWalkthrough::choose(const std::function<int(const Pieces&)>& score)
{
    return chooseGroup(score).front()->cell;
}

Cell PopMatchWalkthrough::chooseWanted()
{
    // The signs are read once, before the scoring. A wanted group of three scores 30 and beats a
    // special at 25, which beats a wanted pair at 20. An unwanted group of nine scores 9, and a
    // lone shell 0.
    return choose([&, wanted = readSigns()](const Pieces& group) {
        if (group.front()->isSpecial())
            return 25;
        return group.size() < 2 ? 0 : sizeOf(group) * (wanted.contains(group.front()->color) ? 10 : 1);
    });
}

std::set<int> PopMatchWalkthrough::readSigns()
{
    std::set<int> colors;
    for (int color = 1; color <= p004::ColorCount; ++color) {
        if (m_player.shows(withFile("shell0" + std::to_string(color) + "_1.png") && childOf(fullSize())))
            colors.insert(color);
    }
    return colors;
}

bool PopMatchWalkthrough::pop(Cell cell, const std::function<void()>& meanwhile)
{
    // Counted before the tap, so that a refill during the tap or meanwhile() is not missed.
    const int refills = m_player.countSounds(RefillSound);
    m_player.tap(placeOf(cell));
    if (meanwhile)
        meanwhile();
    const bool popped = m_player.waitAtMost(4, [&] { return m_player.countSounds(RefillSound) > refills; });
    m_player.wait(0.55);
    return popped;
}

void PopMatchWalkthrough::waitForPlay()
{
    const int starts = m_player.countSounds("tech_cmplete");
    m_player.waitUntil("the start", [&] { return m_player.countSounds("tech_cmplete") > starts; });
    m_startTime = m_player.getTime();
    // The set holds different colors, so this waits for two signs of unlike color at full size.
    m_player.waitUntil("both requests", [&] { return readSigns().size() == 2; });
    m_player.wait(0.1);
}

void PopMatchWalkthrough::waitUntilSecond(double second)
{
    m_player.wait(m_startTime + second - m_player.getTime());
}

void PopMatchWalkthrough::completeRequests(int requests)
{
    // The number is a total since the sounds were first counted, hence the sum in playToEnd(). A
    // pop that fails also ends the loop.
    while (m_player.countSounds(RequestDoneSound) < requests && pop(chooseWanted())) {
    }
}

void PopMatchWalkthrough::playToEnd()
{
    const Query lesson = ofClass("LessonVeil");
    if (lesson.matches(*m_player.waitFor(lesson || withFile("counter/3.png")))) {
        m_player.wait(1.5);
        m_player.tap(m_player.waitFor(pulsing())->getWorldPosition());
    }
    waitForPlay();
    completeRequests(m_player.countSounds(RequestDoneSound) + RequestsToWin);
    m_player.waitFor("button_01");
}

}  // namespace tavro
