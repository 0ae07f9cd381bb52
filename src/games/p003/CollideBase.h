#pragma once

#include "games/p003/PetNPC.h"

namespace tavro {

/// Something that floats in a lane. It watches that lane's racer, its owner, asks once whether it jumps, and reacts
/// once when the two touch. Left behind untouched, it removes itself.
class P003::CollideBase : public KSSkeletonAnimation {
public:
    /// Both choose the kind as p003::chooseObstacle does. The owner must live as long as the obstacle is in the scene.
    static RefPtr<CollideBase> create(std::string_view markerName, PetNPC& owner);
    static RefPtr<CollideBase> create(int buoyPercent, int sharkPercent, PetNPC& owner);

protected:
    CollideBase(RefPtr<KSSkeletonData> data, PetNPC& owner);

    virtual void collide() = 0;

    PetNPC& getOwner() const { return m_owner; }
    /// For what a racer wants to touch.
    void neverAskOwner() { m_asked = true; }
    /// Spares a boosting owner. Only the player's collisions are heard.
    void slowOwner(const char* sound);
    void vanishAfter(float seconds);

private:
    static RefPtr<CollideBase> create(p003::ObstacleKind kind, PetNPC& owner);
    template <class Kind>
    static RefPtr<CollideBase> load(const char* skeleton, PetNPC& owner);

    void surfingObjectUpdate(float seconds);
    bool touchesOwner() const;

    PetNPC& m_owner;
    bool m_asked = false;
    /// Off once the owner has decided to jump.
    bool m_active = true;
};

}  // namespace tavro
