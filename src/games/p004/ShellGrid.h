#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace tavro {
class Random;
}

namespace tavro::p004 {

constexpr int ColorCount = 5;
/// The colour of the specials, which matches no shell's.
constexpr int NoColor = 0;

/// Rows count upwards.
struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};
using Cells = std::vector<Cell>;

/// What the rules know of a shell.
struct Piece {
    Cell cell;
    int color = NoColor;

    bool isSpecial() const { return color == NoColor; }
};
using Pieces = std::vector<Piece*>;

enum class Special { Shark, Puffer, Octopus };

/// The rules of the pop-match's board: groups, the areas that specials clear, the refill and the hint. It does not own
/// its pieces, so each leaves the grid before it dies.
class ShellGrid final {
public:
    /// A piece in a special's area, and the number of steps that the wave takes to reach it.
    struct Hit {
        Piece* piece;
        int distance;
    };
    /// A cell that needs a new shell, and the row under the board from which that rises.
    struct Vacancy {
        Cell cell;
        int startRow;
    };
    struct Refill {
        Pieces moved;
        std::vector<Vacancy> vacancies;
    };

    ShellGrid(int columns, int rows);

    /// What a popped group of this size leaves behind.
    static std::optional<Special> getSpecialFor(int groupSize);

    /// Null outside the board and in an empty cell.
    Piece* at(Cell cell) const;
    bool holds(const Piece& piece) const { return at(piece.cell) == &piece; }
    /// Column by column, from the bottom.
    Pieces getPieces() const;
    void put(Piece& piece, Cell cell);
    void remove(const Piece& piece);

    /// The touching pieces of one colour, breadth first from `start`.
    Pieces findGroup(Piece& start) const;
    /// A random group of at least this size, else a special alone. Empty when the board needs a reshuffle.
    Pieces findHint(int minSize, Random& random) const;

    /// The puffer's row and column, outwards. Specials come last, so that their areas take only what the sweep leaves.
    std::vector<Hit> findCross(Cell middle) const;
    /// The shark's diamond, column by column.
    Pieces findDiamond(Cell middle) const;
    /// The octopus's prey.
    std::vector<Hit> findColor(int color, Cell from) const;

    /// Moves pieces up into the holes of the columns in which these cells lie.
    Refill closeHoles(const Cells& emptied);

private:
    std::size_t indexOf(Cell cell) const;
    void closeColumn(int column, Refill& refill);

    int m_columns;
    int m_rows;
    Pieces m_cells;
};

}  // namespace tavro::p004
