/*
 * Checks the board of a shell matching game: finding groups, the reach of the three specials,
 * closing holes and giving hints. Boards are written as small pictures, and results are painted
 * back into pictures as letters for order or digits for distance, so a failure shows its shape on
 * the board. Pictures have the top row first while the grid counts rows from the bottom, and the
 * Board helper converts both ways.
 */
#include "games/p004/ShellGrid.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <deque>
#include <set>

namespace tavro::p004 {
namespace {

using testing::ElementsAre;
using Picture = std::vector<std::string>;

/// A board from a picture, top row first: a digit is a shell of that colour, "*" a special and "." a hole.
class Board final {
public:
    // Columns and rows are declared before the grid, so they are already set when the grid is
    // built from them.
    explicit Board(const Picture& picture)
        : m_columns(static_cast<int>(picture.front().size())),
          m_rows(static_cast<int>(picture.size())),
          m_grid(m_columns, m_rows)
    {
        for (int row = 0; row < m_rows; ++row) {
            for (int column = 0; column < m_columns; ++column) {
                // Row 0 is the bottom, so it comes from the last string.
                const char sign = picture[m_rows - 1 - row][column];
                if (sign == '.')
                    m_holes.push_back({column, row});
                else
                    m_grid.put(m_pieces.emplace_back(Piece{{}, sign == '*' ? NoColor : sign - '0'}), {column, row});
            }
        }
    }

    ShellGrid* operator->() { return &m_grid; }
    const Cells& getHoles() const { return m_holes; }

    /// Letters the pieces in their order.
    Picture order(const Pieces& pieces) const
    {
        Picture picture = blank();
        char letter = 'a';
        for (const Piece* piece : pieces)
            signAt(picture, piece->cell) = letter++;
        return picture;
    }

    Picture distances(const std::vector<ShellGrid::Hit>& hits) const
    {
        Picture picture = blank();
        // One character per cell, so a distance above 9 would not show as a digit.
        for (const auto& [piece, distance] : hits)
            signAt(picture, piece->cell) = static_cast<char>('0' + distance);
        return picture;
    }

    // Reuses the distance picture with the colour in place of the distance. On the way it checks
    // that each piece sits where the grid believes it to be.
    Picture colors() const
    {
        std::vector<ShellGrid::Hit> all;
        for (Piece* piece : m_grid.getPieces()) {
            EXPECT_TRUE(m_grid.holds(*piece));
            all.push_back({piece, piece->color});
        }
        return distances(all);
    }

private:
    Picture blank() const { return Picture(m_rows, std::string(m_columns, '.')); }
    char& signAt(Picture& picture, Cell cell) const { return picture[m_rows - 1 - cell.row][cell.column]; }

    int m_columns;
    int m_rows;
    ShellGrid m_grid;
    // The grid keeps pointers to the pieces. A deque does not move its elements when it grows at
    // the end; a vector would.
    std::deque<Piece> m_pieces;
    Cells m_holes;
};

TEST(ShellGrid, AGroupSpreadsBreadthFirstAndNotAcrossCornersOrEdges)
{
    Board board({"2112", "111*", "2121"});
    // From "a" the search takes up, down, left and right, and only then "f", the neighbour of "b".
    EXPECT_THAT(board.order(board->findGroup(*board->at({1, 1}))), ElementsAre(".bf.", "dae.", ".c.."));
    // This shell touches the group only at a corner.
    EXPECT_EQ(board->findGroup(*board->at({3, 0})).size(), 1U);

    // The top of one column and the bottom of the next are neighbours in memory only.
    Board wrapped({"12", "21"});
    EXPECT_EQ(wrapped->findGroup(*wrapped->at({0, 1})).size(), 1U);
}

TEST(ShellGrid, BiggerGroupsLeaveStrongerSpecials)
{
    // The steps are at 5, 7 and 9, and there is no upper limit.
    const std::pair<int, std::optional<Special>> cases[] = {
        {4, std::nullopt},    {5, Special::Shark},   {6, Special::Shark},   {7, Special::Puffer},
        {8, Special::Puffer}, {9, Special::Octopus}, {70, Special::Octopus}};
    for (const auto& [size, special] : cases)
        EXPECT_EQ(ShellGrid::getSpecialFor(size), special) << size;
}

TEST(ShellGrid, ThePufferSweepsOutwardsAndMeetsSpecialsLast)
{
    Board board({"111111", "111111", "1**.11", "111111"});
    const auto hits = board->findCross({1, 1});
    // The start itself is left out. The hole at column 3 does not stop the sweep but still counts,
    // so the next shell is 3 away.
    EXPECT_THAT(board.distances(hits), ElementsAre(".2....", ".1....", "1.1.34", ".1...."));

    Pieces pieces;
    for (const auto& hit : hits)
        pieces.push_back(hit.piece);
    // All shells come first, nearest ones ahead. "g" is a special, so it comes last although its
    // distance is 1.
    EXPECT_THAT(board.order(pieces), ElementsAre(".d....", ".a....", "c.g.ef", ".b...."));
}

TEST(ShellGrid, TheSharkTakesThePartOfItsDiamondThatIsOnTheBoard)
{
    Board board({"11111", "11111", "1**11", "11111", "11111"});
    // Column by column from the left and upwards in each, without the middle. Here the special "c"
    // keeps its place in the order.
    EXPECT_THAT(board.order(board->findDiamond({2, 2})), ElementsAre("..h..", ".dgk.", "ac.jl", ".bfi.", "..e.."));
    EXPECT_THAT(board.order(board->findDiamond({0, 0})), ElementsAre(".....", ".....", "b....", "ad...", ".ce.."));
}

TEST(ShellGrid, TheOctopusTakesItsColourEverywhereButNoSpecial)
{
    Board board({"3*13", "2314", "*453"});
    // Distance is columns plus rows: the top right shell is 3 + 2 = 5 away.
    EXPECT_THAT(board.distances(board->findColor(3, {0, 0})), ElementsAre("2..5", ".2..", "...3"));
}

TEST(ShellGrid, HolesCloseUpwardsAndNewShellsQueueBelow)
{
    Board board({".1.4", "12.5", ".3.1", "24.."});
    const auto refill = board->closeHoles(board.getHoles());
    // Shells rise to the top of their column. In the first column 1 and 2 move up and leave the
    // two lowest cells free.
    EXPECT_THAT(board.colors(), ElementsAre("11.4", "22.5", ".3.1", ".4.."));
    EXPECT_THAT(board.order(refill.moved), ElementsAre("a...", "b...", "....", "...."));

    std::vector<std::array<int, 3>> entries;
    for (const auto& [cell, startRow] : refill.vacancies)
        entries.push_back({cell.column, cell.row, startRow});
    // Column, row and starting row. In each column the highest vacancy starts at -5 and each
    // further one a row lower, so new shells rise in line without overlapping.
    const std::vector<std::array<int, 3>> expected{{0, 1, -5}, {0, 0, -6}, {2, 3, -5}, {2, 2, -6},
                                                   {2, 1, -7}, {2, 0, -8}, {3, 0, -5}};
    EXPECT_EQ(entries, expected);
}

TEST(ShellGrid, TheHintIsAGroupThenASpecialAndElseAsksForAReshuffle)
{
    // The minimum size decides whether a pair counts as a group. A special is offered only when no
    // group is big enough, two specials come together as a hint of 2, and an empty hint means a
    // reshuffle.
    const struct {
        Picture picture;
        int minSize;
        std::set<std::size_t> hintSizes;
    } cases[] = {
        {{"112", "332", "452"}, 2, {2, 3}}, {{"112", "332", "452"}, 3, {3}}, {{"1*2", "341", "155"}, 2, {2}},
        {{"1*2", "341", "125"}, 2, {1}},    {{"1**", "341", "125"}, 2, {2}}, {{"121", "212", "121"}, 2, {0}},
        {{"112", "234", "455"}, 3, {0}},
    };
    Random random(1);
    for (const auto& [picture, minSize, hintSizes] : cases) {
        Board board(picture);
        // The hint is picked at random, so one search proves little. Over 50 searches each listed
        // size must appear and no other.
        std::set<std::size_t> seen;
        for (int search = 0; search < 50; ++search)
            seen.insert(board->findHint(minSize, random).size());
        EXPECT_EQ(seen, hintSizes) << testing::PrintToString(picture);
    }
}

}  // namespace
}  // namespace tavro::p004
