#pragma once

#include "games/p004/ShellGrid.h"
#include "play/ScriptedPlayer.h"

#include <array>
#include <set>

namespace tavro {

/// Reads the board of the pop match from the screen, and plays it by touch.
class PopMatchWalkthrough final {
public:
    explicit PopMatchWalkthrough(ScriptedPlayer& player) : m_player(player) {}

    static constexpr int Columns = 10;
    static constexpr int Rows = 7;
    static constexpr float CellSize = 70;
    static constexpr const char* RefillSound = "P004_014";
    static constexpr const char* RequestDoneSound = "P004_012";
    static constexpr const char* TimeUpSound = "P002_003";
    static constexpr int RequestsToWin = 8;

    static Query atDepth(int zOrder);
    static Query onBoard();
    static Query pulsing();
    static Query fullSize();
    static bool isPlainShell(const Node* node);
    static int colorOf(const Node& node);
    static int sizeOf(const p004::Pieces& group);

    Vec2 getBoardCorner();
    Vec2 placeOf(p004::Cell cell);
    p004::Cell cellOf(const Node& shell);
    /// Copies the board from the screen, where every cell must hold one shell.
    p004::ShellGrid look();

    /// The group with the best score. A special is a group of its own.
    p004::Pieces chooseGroup(const std::function<int(const p004::Pieces&)>& score);
    p004::Cell choose(const std::function<int(const p004::Pieces&)>& score);
    /// A move for the crabs, or else one that stirs the board.
    p004::Cell chooseWanted();
    std::set<int> readSigns();

    /// Taps, and waits for the board to settle. False when nothing has popped after four seconds.
    bool pop(p004::Cell cell, const std::function<void()>& meanwhile = {});
    void waitForPlay();
    void waitUntilSecond(double second);
    void completeRequests(int requests);

    /// From the intro, with or without the lesson, to the finish dialog.
    void playToEnd();

private:
    ScriptedPlayer& m_player;
    std::array<p004::Piece, std::size_t{Columns} * Rows> m_pieces;
    double m_startTime = 0;
};

}  // namespace tavro
