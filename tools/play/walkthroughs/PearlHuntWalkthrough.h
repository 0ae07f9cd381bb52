#pragma once

#include "play/walkthroughs/Walkthrough.h"

namespace tavro {

/// Plays the pearl hunt by touch. A place is a child of the layout's "items".
class PearlHuntWalkthrough final {
public:
    explicit PearlHuntWalkthrough(
        ScriptedPlayer& player, StepObserver observer = [](const std::string&) {});

    void waitForClock();
    /// The place that holds the first sprite which matches.
    Node& findPlace(const Query& sprite);
    void swimTo(const Node& place);
    /// Taps a sprite of the place, at first to swim up to it, until that has had its effect.
    void tapUntil(const Node& place, const char* sprite, const ScriptedPlayer::Condition& done);
    void openBox(const Node& place);

    /// From the intro to the finish dialog.
    void playToEnd();
    /// The same, once the clock runs.
    void findAllPearls();

private:
    Vec2 getPetPosition();
    void collect(const Node& place, const char* prize);

    ScriptedPlayer& m_player;
    StepObserver m_observer;
};

}  // namespace tavro
