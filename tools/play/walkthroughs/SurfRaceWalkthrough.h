#pragma once

#include "play/ScriptedPlayer.h"

namespace tavro {

/// Plays the surf race by touch.
class SurfRaceWalkthrough final {
public:
    explicit SurfRaceWalkthrough(ScriptedPlayer& player) : m_player(player) {}

    void waitForStart();
    void tapWater();
    std::string getPose() const;
    float getDistanceTo(const Node& node) const;

    /// Plays on until the condition holds, and jumps in good time over the obstacles that match.
    void surf(const Query& jumped, const ScriptedPlayer::Condition& until);
    void surfToTheLine(const Query& jumped);

    /// These two are known from the start on.
    Node& getPet() const { return *m_pet; }
    Node& getLane() const { return *m_lane; }

    /// From the intro to the finish dialog.
    void playToEnd();

private:
    bool hasCrossedTheLine() const;

    ScriptedPlayer& m_player;
    RefPtr<Node> m_pet;
    RefPtr<Node> m_lane;
};

}  // namespace tavro
