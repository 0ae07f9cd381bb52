/*
 * Puts a gift into a scene as two siblings, a box skeleton and an empty sprite that carries the
 * glow's particles.
 */
#include "hub/room/GiftBox.h"

#include "helpers/QMParticle.h"
#include "hub/room/RoomUtil.h"
#include "toolkit/layout/PreloadJsonResourceInfo.h"

namespace tavro {

std::optional<GiftBox> GiftBox::add(Node& parent, int zOrder, Vec2 position, const std::string& particleFile)
{
    const auto box = KSSkeletonAnimation::createWithFile(RoomUtil::GiftSkeleton);
    if (!box)
        return std::nullopt;

    parent.addChild(box, zOrder);
    box->setPosition(position);
    box->saveCurrentProperties();
    box->playAnimation("aniIdle", true);

    const auto glow = KSSprite::create();
    // One step lower keeps the glow behind: a box at 10 has its glow at 9.
    parent.addChild(glow, zOrder - 1);
    glow->setPosition(position);
    glow->followNode(box, {}, true, true);
    QMParticle::add(particleFile, glow, 0, {});
    return GiftBox{box, glow};
}

void GiftBox::preload()
{
    PreloadJsonResourceInfo::decodePagesInBackground(std::string(RoomUtil::GiftSkeleton) + ".atlas");
}

void GiftBox::wrapFor(KSSkeletonAnimation& box, int game)
{
    // Game 7 gets the skin "giftbox7". The animation stops before the pose is reset, or it would
    // go on moving the box.
    box.setSkin(formatText("giftbox%d", game));
    box.stopAllAnimation();
    box.setToSetupPose();
}

}  // namespace tavro
