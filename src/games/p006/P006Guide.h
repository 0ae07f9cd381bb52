#pragma once

#include "games/p006/P006Role.h"

namespace tavro::p006 {

/// An invisible point that travels along a route over the sea bed, and scrolls with it. The scene puts the pet on it
/// every frame.
class P006Guide final : public Node {
public:
    static RefPtr<P006Guide> create() { return makeRef<P006Guide>(); }

    P006Role* getRole() const { return m_role; }
    void setRole(P006Role* role) { m_role = role; }
    /// Whether the pet bumps when the route ends.
    bool getShakeRole() const { return m_shakesRole; }
    void setShakeRole(bool shakes) { m_shakesRole = shakes; }

    void setPos(const Node* node);
    Vec2 toParentPos(Vec2 worldPoint) const { return getParent()->toNodeSpace(worldPoint); }
    Vec2 getLastPosition() const { return m_lastPosition; }
    /// The way since the last position, which becomes the present one.
    Vec2 getPerDistance() { return getPosition() - std::exchange(m_lastPosition, getPosition()); }

    /// Fill it with world points, and then begin.
    std::vector<Vec2>& getWillMoveArray(bool clear);
    void beginMoveWithArray();
    void stopMove();

private:
    void callMoveWithArray();
    void endMove();

    WeakPtr<P006Role> m_role;
    std::vector<Vec2> m_points;
    Vec2 m_lastPosition;
    bool m_shakesRole = false;
};

}  // namespace tavro::p006
