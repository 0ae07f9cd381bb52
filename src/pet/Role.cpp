/*
 * Builds a pet, lets its pupils follow a finger, and runs its loops of animations. A loop is a
 * complete listener, set through afterEachAnimation(), which starts the next animation whenever
 * one ends; the method that sets up the loop usually plays the first one itself. Starting another
 * loop means setting another listener, and the voice is told at the same points, so that sound and
 * movement stay together.
 */
#include "pet/Role.h"

#include "engine/core/Random.h"
#include "engine/files/Notices.h"
#include "toolkit/skeleton/KSSkeletonDataCache.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavro {

namespace {

constexpr const char* ShadowSlot = "dy";
constexpr float ShadowFadeSeconds = 0.3f;

// The cheers come first; a pet in its room also does the rest.
constexpr std::array HappyAnimations{"aniHappy01", "aniHappy02", "aniHappy03", "aniOk",
                                     "aniDance",   "aniIAct01",  "aniIAct02",  "aniIAct03"};
// How many entries at the front of the list count as cheers: aniHappy01 to aniDance. The three
// after them are drawn only in the room loop, so the order of the list matters.
constexpr int CheerCount = 5;
constexpr float IdleChance = 0.65f;

constexpr float LargestPupilShift = 5;
constexpr float FullShiftDistance = 500;
// A pupil that is this far from its place has been carried off by an animation.
constexpr float HeadMovedDistance = 10;

const char* drawHappyAnimation(int count)
{
    // The draw is used as an index without a check, so the count must not exceed the length of the
    // list.
    return HappyAnimations[static_cast<std::size_t>(KSUtils::randomInt(count))];
}

}  // namespace

// The eyeliner is taken from the saved dress here because loadAllDrees() leaves it out, and the
// frames of a blink look it up in m_eyeLine.
Role::Role(const RefPtr<KSSkeletonData>& data, int pet, bool loadDress)
    : KSSkeletonAnimation(data), m_pet(pet), m_eyeLine(getSavedDress().getEyeLine()), m_voice(RoleSound::create(pet))
{
    if (GameUtil::isUsefulHouseNumber(pet))
        setSkin("pet" + to2Number(pet));
    update(0);
    setSlotOpacity("tishiL", 0);
    setSlotOpacity("tishiR", 0);

    m_voice->setVisible(false);
    addChild(m_voice);
    if (loadDress)
        loadAllDrees();
    setEventListener([this](int, const auto& event) { petEventListener(event.name, event.text); });
}

RefPtr<Role> Role::create(int pet, bool loadDress)
{
    // Only the skeleton's name uses the adjusted number; the pet keeps the number it was given for
    // its dress and voice.
    return create(RoleUtil::getRoleSkeletonName(GameUtil::getUsefulHouseNumber(pet)), pet, loadDress);
}

RefPtr<Role> Role::create(const std::string& skeletonName, int pet, bool loadDress)
{
    return create(skeletonName + ".json", skeletonName + ".atlas", pet, loadDress);
}

RefPtr<Role> Role::create(const std::string& skeletonFile, const std::string& atlasFile, int pet, bool loadDress)
{
    auto role =
        createWithData(KSSkeletonDataCache::getInstance()->addSkeletonData(skeletonFile, atlasFile), pet, loadDress);
    // A pet's rig is missing from the pack, or is damaged, so the pet vanishes wherever it should be. The file that
    // was refused has been told of, where its reader knew it.
    if (!role)
        NoticeBoard::instance().reportUnmade(skeletonFile);
    return role;
}

RefPtr<Role> Role::createWithData(const RefPtr<KSSkeletonData>& data, int pet, bool loadDress)
{
    return data ? makeRef<Role>(data, pet, loadDress) : nullptr;
}

void Role::initEyes()
{
    // Brings the bones up to date before their resting places are read from them.
    update(0);
    for (const auto& [pupilName, socketName] : {std::pair("eyeballl", "yanL"), {"eyeballr", "yanR"}}) {
        Bone* pupil = getBone(pupilName);
        Bone* socket = getBone(socketName);
        // An eye whose rig lacks either bone is left out, and so stays still.
        if (pupil && socket)
            m_eyes.push_back({pupil, socket, pupil->getWorldPosition()});
    }
}

void Role::doEyeMove(const Touch& touch)
{
    for (const auto& [pupil, socket, rest] : m_eyes) {
        const Vec2 toFinger = toNodeSpace(touch.location) - rest;
        const Vec2 drift = pupil->getWorldPosition() - rest;
        // The pupil's own shift is at most 5, below the limit of 10, so following a finger does
        // not trip this check by itself; keep LargestPupilShift under HeadMovedDistance. A finger
        // exactly on the resting place gives no direction to look in.
        if (std::abs(drift.x) >= HeadMovedDistance || std::abs(drift.y) >= HeadMovedDistance || toFinger == Vec2())
            continue;

        // Grows with the distance up to a limit: a finger 250 away shifts the pupil by 2.5, and
        // one 500 or more away by 5.
        const float shift = LargestPupilShift * std::min(toFinger.length() / FullShiftDistance, 1.0f);
        // The goal is worked out in the skeleton's space, but the bone's position is set in that
        // of its socket.
        pupil->local.position = socket->worldToLocal(rest + toFinger.normalized() * shift);
    }
}

void Role::doEyeEnd()
{
    for (const EyeStruct& eye : m_eyes)
        eye.pupil->local.position = eye.pupil->getSetup().position;
}

void Role::afterEachAnimation(void (Role::*next)())
{
    // The listener stays in place, so a method that plays another animation once will be called
    // again when that one ends.
    setCompleteListener([this, next](auto...) { (this->*next)(); });
}

void Role::setMainLoop(int type, bool happy)
{
    if (type != 1)
        return;

    stopAllAnimation();
    // The first animation serves as a lead-in: a happy pet idles once before the draws begin, and
    // an unhappy one plays aniLose once and then repeats aniFailing.
    afterEachAnimation(happy ? &Role::aniLoopForMainHppy01Complete : &Role::aniLoopFinishFailedComplete);
    playAnimation(happy ? "aniIdle01" : "aniLose", false);
}

void Role::aniLoopForMainHppy01Complete()
{
    // If the draw is even, about 65 rounds in 100 idle without a sound. The others take one of all
    // eight animations, with the voice.
    if (Random::game().between(0, 1) < IdleChance) {
        normalStandby();
        return;
    }
    playAnimation(drawHappyAnimation(HappyAnimations.size()), false);
    m_voice->playMainLoopVoice();
}

void Role::aniLoopFinishFailedComplete()
{
    // Played once each time, so that the listener comes round again and the voice with it.
    // setMainUnHappyingLoop() repeats the same animation without the voice.
    playAnimation("aniFailing", false);
    m_voice->playMainLoopVoice();
}

void Role::setMainUnHappyingLoop()
{
    playAnimation("aniFailing", true);
}

void Role::normalStandby()
{
    playAnimation("aniIdle01", false);
}

void Role::doTouchAble()
{
    stopAllAnimation();
    // aniJump01 plays once, and keepJumping() then repeats aniJump02 for as long as the pet is
    // held.
    afterEachAnimation(&Role::keepJumping);
    playAnimation("aniJump01", false);
    m_voice->playBeTouch();
    m_voice->setMainLoopOpen(false);
    setShadowFade(false);
}

void Role::keepJumping()
{
    // If something else has been started in the meantime, the jumping does not come back over it.
    if (getPlayingAnimationName(0).starts_with("aniJump"))
        playAnimation("aniJump02", false);
}

void Role::doTouchEnd()
{
    // Goes to the happy room loop, whichever loop ran before the pet was picked up.
    setMainLoop(1, true);
    m_voice->stopBeTouch();
    m_voice->setMainLoopOpen(true);
    setShadowFade(true);
}

void Role::setFinishDialogLoop(bool success)
{
    stopAllAnimation();
    if (!success) {
        setMainUnHappyingLoop();
        return;
    }
    afterEachAnimation(&Role::cheer);
    // The listener acts only when an animation ends, so the first cheer is started by hand.
    cheer();
}

void Role::cheer()
{
    playAnimation(drawHappyAnimation(CheerCount), false);
    m_voice->playMainLoopVoice();
}

void Role::setDressUpLoop()
{
    afterEachAnimation(&Role::normalStandby);
}

void Role::playDressUpHappy()
{
    // Looks only among the cheers, so idling or one of the aniIAct animations is cut short.
    if (std::count(HappyAnimations.begin(), HappyAnimations.begin() + CheerCount, getPlayingAnimationName(0)) == 0)
        playAnimation(drawHappyAnimation(CheerCount), false);
}

void Role::setShadowVisible(bool visible)
{
    setSlotOpacity(ShadowSlot, visible ? Opaque : 0);
}

void Role::setShadowFade(bool visible)
{
    // A pet put down within 0.3 seconds is still fading its shadow out; that fade must stop, or
    // two would work on the slot at once.
    stopSlotFadeTo(ShadowSlot);
    slotFadeTo(ShadowSlot, ShadowFadeSeconds, visible ? Opaque : 0);
}

}  // namespace tavro
