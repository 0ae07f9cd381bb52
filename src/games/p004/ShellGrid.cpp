/*
 * Keeps the board as a flat list of cells and answers which pieces a move affects. The find
 * methods only read it, while put, remove and closeHoles change it. Each piece also stores its own
 * cell, and put sets both sides together, so that holds can tell whether a piece is still on the
 * board. After pieces are removed, closeHoles shifts the rest up and lists the cells that need new
 * shells.
 */
#include "games/p004/ShellGrid.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tavro::p004 {

namespace {

constexpr int SharkGroupSize = 5;
constexpr int PufferGroupSize = 7;
constexpr int OctopusGroupSize = 9;
constexpr int DiamondRadius = 2;
constexpr int FirstEntryRow = -5;
constexpr std::array<Cell, 4> Directions{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

Cell stepFrom(Cell cell, Cell direction, int steps = 1)
{
    return {cell.column + direction.column * steps, cell.row + direction.row * steps};
}

int distanceBetween(Cell first, Cell second)
{
    return std::abs(first.column - second.column) + std::abs(first.row - second.row);
}

/// The numbers below `count` in a random order.
std::vector<int> shuffledOrder(int count, Random& random)
{
    std::vector<int> order;
    // Each number goes into a random one of the gaps so far, both ends included, so with even
    // draws every order is equally likely.
    for (int number = 0; number < count; ++number)
        order.insert(order.begin() + random.below(number + 1), number);
    return order;
}

}  // namespace

// The index of the first cell past the last column equals columns times rows, which is the size
// needed. indexOf reads m_rows, so m_rows must stay declared before m_cells. All cells start null.
ShellGrid::ShellGrid(int columns, int rows) : m_columns(columns), m_rows(rows), m_cells(indexOf({columns, 0})) {}

std::optional<Special> ShellGrid::getSpecialFor(int groupSize)
{
    // The largest limit comes first: a group of 8 fails at 9 and gives a Puffer at 7, while 4
    // gives nothing.
    if (groupSize >= OctopusGroupSize)
        return Special::Octopus;
    if (groupSize >= PufferGroupSize)
        return Special::Puffer;
    if (groupSize >= SharkGroupSize)
        return Special::Shark;
    return std::nullopt;
}

std::size_t ShellGrid::indexOf(Cell cell) const
{
    const int index = cell.column * m_rows + cell.row;
    return static_cast<std::size_t>(index);
}

Piece* ShellGrid::at(Cell cell) const
{
    // Both coordinates need a check, because the index alone can mislead: with 8 rows, column 1
    // and row -1 give 7, which is the top cell of column 0.
    const bool inside = cell.column >= 0 && cell.column < m_columns && cell.row >= 0 && cell.row < m_rows;
    return inside ? m_cells[indexOf(cell)] : nullptr;
}

Pieces ShellGrid::getPieces() const
{
    Pieces pieces = m_cells;
    std::erase(pieces, nullptr);
    return pieces;
}

void ShellGrid::put(Piece& piece, Cell cell)
{
    piece.cell = cell;
    m_cells[indexOf(cell)] = &piece;
}

void ShellGrid::remove(const Piece& piece)
{
    // A piece that has lost its cell must not clear away the one that replaced it.
    if (holds(piece))
        m_cells[indexOf(piece.cell)] = nullptr;
}

Pieces ShellGrid::findGroup(Piece& start) const
{
    Pieces group{&start};
    // The list is both the result and the queue. It is walked by index, because push_back may move
    // the elements and break iterators.
    for (std::size_t visited = 0; visited < group.size(); ++visited) {
        for (const Cell direction : Directions) {
            Piece* neighbor = at(stepFrom(group[visited]->cell, direction));
            if (neighbor && neighbor->color == start.color && std::ranges::find(group, neighbor) == group.end())
                group.push_back(neighbor);
        }
    }
    return group;
}

Pieces ShellGrid::findHint(int minSize, Random& random) const
{
    const std::vector<int> columns = shuffledOrder(m_columns, random);
    const std::vector<int> rows = shuffledOrder(m_rows, random);
    Pieces loneSpecial;
    for (const int column : columns) {
        for (const int row : rows) {
            Piece* piece = at({column, row});
            if (!piece)
                continue;
            if (piece->isSpecial() && loneSpecial.empty())
                loneSpecial.push_back(piece);
            else if (Pieces group = findGroup(*piece); std::ssize(group) >= minSize)
                return group;
        }
    }
    return loneSpecial;
}

std::vector<ShellGrid::Hit> ShellGrid::findCross(Cell middle) const
{
    std::vector<Hit> hits;
    for (int distance = 1; distance < std::max(m_columns, m_rows); ++distance) {
        for (const Cell direction : Directions) {
            if (Piece* piece = at(stepFrom(middle, direction, distance)))
                hits.push_back({piece, distance});
        }
    }
    std::stable_partition(hits.begin(), hits.end(), [](const Hit& hit) { return !hit.piece->isSpecial(); });
    return hits;
}

Pieces ShellGrid::findDiamond(Cell middle) const
{
    Pieces pieces = getPieces();
    // Counted in steps, not in a straight line: a radius of 2 without the middle covers up to 12
    // cells.
    std::erase_if(pieces, [&](const Piece* piece) {
        return piece->cell == middle || distanceBetween(piece->cell, middle) > DiamondRadius;
    });
    return pieces;
}

std::vector<ShellGrid::Hit> ShellGrid::findColor(int color, Cell from) const
{
    std::vector<Hit> hits;
    for (Piece* piece : getPieces()) {
        if (piece->color == color)
            hits.push_back({piece, distanceBetween(piece->cell, from)});
    }
    return hits;
}

ShellGrid::Refill ShellGrid::closeHoles(const Cells& emptied)
{
    Refill refill;
    for (int column = 0; column < m_columns; ++column) {
        if (std::ranges::find(emptied, column, &Cell::column) != emptied.end())
            closeColumn(column, refill);
    }
    return refill;
}

void ShellGrid::closeColumn(int column, Refill& refill)
{
    int holes = 0;
    // From the top down, each piece rises by the number of holes above it, into a cell that is
    // already free. In a column of 5 with rows 4 and 2 empty, row 3 goes to 4, row 1 to 3 and row
    // 0 to 2.
    for (int row = m_rows - 1; row >= 0; --row) {
        Piece* piece = at({column, row});
        if (!piece) {
            ++holes;
        } else if (holes > 0) {
            // This must come before put, which overwrites the cell that remove looks up.
            remove(*piece);
            put(*piece, {column, row + holes});
            refill.moved.push_back(piece);
        }
    }
    // In the same example, row 1 gets a shell that starts at row -5, and row 0 one that starts at
    // row -6.
    for (int entered = 0; entered < holes; ++entered)
        refill.vacancies.push_back({{column, holes - 1 - entered}, FirstEntryRow - entered});
}

}  // namespace tavro::p004
