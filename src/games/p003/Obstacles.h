#pragma once

// The four kinds of obstacle. CollideBase::create makes them.

#include "games/p003/CollideBase.h"

namespace tavro {

/// A buoy, which slows its racer.
class P003::CollideDeceleration final : public CollideBase {
public:
    CollideDeceleration(RefPtr<KSSkeletonData> data, PetNPC& owner) : CollideBase(std::move(data), owner) {}

private:
    void collide() override;
};

/// A shark, which swims to and fro and slows its racer.
class P003::CollideStopShark final : public CollideBase {
public:
    CollideStopShark(RefPtr<KSSkeletonData> data, PetNPC& owner);

private:
    void collide() override;
};

/// An inkfish, which blots the child's screen but slows nobody.
class P003::CollideStopInkfish final : public CollideBase {
public:
    CollideStopInkfish(RefPtr<KSSkeletonData> data, PetNPC& owner) : CollideBase(std::move(data), owner) {}

private:
    void collide() override;
    void throwInk(float wait);
};

/// A rush, which sends its racer dashing.
class P003::CollideAcceleration final : public CollideBase {
public:
    CollideAcceleration(RefPtr<KSSkeletonData> data, PetNPC& owner);

private:
    void collide() override;
};

}  // namespace tavro
