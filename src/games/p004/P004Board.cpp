/*
 * Keeps the shells on the screen in step with m_grid, which decides groups, falls and hints.
 * createShell enters each new shell in both the layout and the grid. After a pop, fillShellsIJ
 * closes the holes, animates the shells into place and then calls findTipShells, which opens input
 * or, on a board without a move, goes through reshuffle and searches again. The grid's origin is
 * in the world, while shells are placed in layout coordinates.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/drawables/ParticleSystem.h"
#include "games/p004/P004.h"
#include "games/p004/ShellNormal.h"

namespace tavro {

namespace {

/// The board lies this far below the middle of the window.
constexpr float BoardDrop = 20;
constexpr float RefillSeconds = 0.5f;
constexpr float ReshuffleSeconds = 0.5f;
constexpr float ReshuffleStepSeconds = 0.1f;
constexpr float PulseSeconds = 0.15f;
constexpr int PulseTag = 5768;

}  // namespace

bool P004::initBoard()
{
    // The board measures 700 by 490, so its corner lies 350 to the left of the window's centre and
    // 245 + 20 = 265 below it.
    m_gridOrigin = getWindowSize().center() - Vec2(Columns * CellSize / 2, Rows * CellSize / 2 + BoardDrop);
    for (int i = 0; i < Columns; ++i) {
        for (int j = 0; j < Rows; ++j) {
            const auto burst = ParticleSystem::create("particles/beike.plist");
            if (!burst || !createShell(i, j, getPosByIJ(i, j)))
                return false;

            burst->setPosition(getPosByIJ(i, j));
            getSceneJson()->addChild(burst, BurstDepth);
            burst->stop();
            m_particles[i][j] = burst;
        }
    }
    return true;
}

Vec2 P004::getPosByIJ(int i, int j) const
{
    // The half cell leads to the middle: cell 0, 0 has its centre 35 points from the corner both
    // ways.
    const Vec2 inCells(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f);
    return getSceneJson()->toNodeSpace(m_gridOrigin + inCells * CellSize);
}

P004::ShellNormal* P004::getShellByIJ(int i, int j) const
{
    return ShellNormal::of(m_grid.at({i, j}));
}

P004::ShellNormal* P004::getShellByTouchPos(Vec2 worldPoint) const
{
    const Vec2 offset = worldPoint - m_gridOrigin;
    // The cast below rounds towards zero, so without this test an offset of -10 would count as
    // column or row 0.
    if (offset.x < 0 || offset.y < 0)
        return nullptr;
    return getShellByIJ(static_cast<int>(offset.x / CellSize), static_cast<int>(offset.y / CellSize));
}

P004::ShellNormal* P004::createShell(int i, int j, Vec2 position)
{
    const auto shell = ShellNormal::create(*this, 1 + Random::game().below(p004::ColorCount));
    if (!shell)
        return nullptr;

    shell->setPosition(position);
    getSceneJson()->addChild(shell, ShellDepth);
    m_grid.put(*shell, {i, j});
    // The plain pointer outlives the local reference because the layout now holds the shell as a
    // child.
    return shell;
}

void P004::playParticle(int i, int j)
{
    m_particles[i][j]->restart();
}

P004::Shells P004::findRoundSameTypeShells(ShellNormal& shell) const
{
    return ShellNormal::of(m_grid.findGroup(shell));
}

void P004::fillShellsIJ(const p004::Cells& emptied)
{
    const auto [moved, vacancies] = m_grid.closeHoles(emptied);
    Shells rising = ShellNormal::of(moved);
    for (const auto& [cell, startRow] : vacancies) {
        // A new shell belongs to its final cell in the grid at once, but is shown at startRow, so
        // that it slides in along with the shells that moved.
        if (ShellNormal* shell = createShell(cell.column, cell.row, getPosByIJ(cell.column, startRow)))
            rising.emplace_back(shell);
    }

    std::vector<ActionPtr> moves;
    for (const auto& shell : rising)
        moves.push_back(targeted(shell, easeSineOut(moveTo(RefillSeconds, getPosOf(shell->cell)))));
    playSound("P004:014");
    // The search has to wait until the moves are done, since it opens input, and a tap is matched
    // to the grid and not to where a shell is drawn.
    runAction(sequence(spawn(std::move(moves)), call([this] { findTipShells(MinGroupSize, HintSeconds); })));
}

void P004::findTipShells(int minSize, float wait)
{
    m_tipShells = ShellNormal::of(m_grid.findHint(minSize, Random::game()));
    if (m_tipShells.empty()) {
        // Input stays closed meanwhile, as the flag is set only below. The same search runs on the
        // new board and repeats until a hint turns up.
        reshuffle([this, minSize, wait] { findTipShells(minSize, wait); });
        return;
    }
    m_inputEnabled = true;
    delayTip(wait);
}

void P004::reshuffle(std::function<void()> onDone)
{
    const auto replace = [this](Node& node) {
        const auto& old = static_cast<ShellNormal&>(node);
        // The old shell leaves the grid before its successor takes the same cell. Its node stays
        // until removeSelf, so its position can still be read.
        m_grid.remove(old);
        if (ShellNormal* shell = createShell(old.cell.column, old.cell.row, old.getPosition())) {
            shell->setScale(0);
            shell->runAction(easeBackOut(scaleTo(ReshuffleSeconds, 1)));
        }
    };

    std::vector<ActionPtr> changes;
    for (const auto& shell : ShellNormal::of(m_grid.getPieces())) {
        // The change runs diagonally over the board: the shell at 0, 0 starts at once and the one
        // at 9, 6 after 1.5 seconds.
        const float wait = ReshuffleStepSeconds * static_cast<float>(shell->cell.column + shell->cell.row);
        changes.push_back(targeted(shell, sequence(delay(wait), easeBackIn(scaleTo(ReshuffleSeconds, 0)),
                                                   callWithNode(replace), removeSelf())));
    }
    // The spawn ends when the last old shell is gone. The extra half second lets its successor
    // grow to full size before the search.
    runAction(sequence(spawn(std::move(changes)), after(ReshuffleSeconds, std::move(onDone))));
}

void P004::tipShells()
{
    for (const auto& shell : m_tipShells)
        shell->runAction(forever(sequence(scaleTo(PulseSeconds, 1.1f), scaleTo(PulseSeconds, 1))), PulseTag);
}

void P004::stopTipShells()
{
    for (const auto& shell : m_tipShells) {
        // Stopping by tag leaves other actions of the shell alone. The pulse may stop at any size
        // up to 1.1, so the shell is then brought back to 1.
        shell->stopActionByTag(PulseTag);
        shell->runAction(scaleTo(PulseSeconds, 1));
    }
}

}  // namespace tavro
