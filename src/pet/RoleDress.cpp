/*
 * Dresses the pet by swapping the pictures in its slots, and makes it blink in the same way, frame
 * by frame. The setters for parts save a choice unless it is being loaded, and then go through
 * autoLoadSlot() to loadSlot(), which picks the picture for each slot. The blink follows events
 * from the skeleton, which the constructor routes to petEventListener(). Its pictures are
 * requested soon after the screen has come in and held in m_blinkPictures until the first blink is
 * over.
 */
#include "pet/Role.h"

#include "data/GameUtil.h"
#include "engine/render/TextureCache.h"
#include "pet/RoleTextureHelper.h"
#include "toolkit/layout/PreloadJsonResourceInfo.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>
#include <cstdlib>

namespace tavro {

namespace {
constexpr const char* PixelFormat = "RGBA8888";
// Frame 1 has the eyes open. It is also the frame whose event marks the end of a blink.
constexpr int OpenEyeFrame = 1;
constexpr int LastBlinkFrame = 5;
constexpr float BlinkPictureStagger = 1.0f / 60;
// Pairs each lid with the eyeliner of the same side, so that both change together.
constexpr std::array EyeSides{std::pair(RoleUtil::LeftEyelidSlot, RoleUtil::LeftEyeLineSlot),
                              std::pair(RoleUtil::RightEyelidSlot, RoleUtil::RightEyeLineSlot)};
}  // namespace

RoleDressStruct Role::getSavedDress() const
{
    const RoleDressStruct* dress = getDressData()->getOneHouseData(m_pet);
    // A pet with nothing saved gets a default dress. The result is a copy, so changing it saves
    // nothing.
    return dress ? *dress : RoleDressStruct();
}

void Role::setHat(int choice, bool loading)
{
    // Saved before the picture is looked for, so the choice stands even if its picture is missing.
    if (!loading)
        getDressData()->setOneHouseHat(m_pet, choice);
    autoLoadSlot("hat", choice);
}

void Role::setGlass(int choice, bool loading)
{
    if (!loading)
        getDressData()->setOneHouseGlass(m_pet, choice);
    autoLoadSlot("glass", choice);
}

void Role::setCoat(int choice, bool loading)
{
    if (!loading)
        getDressData()->setOneHouseCoat(m_pet, choice);
    autoLoadSlot("coat", choice);
}

void Role::setShoes(int choice, bool loading)
{
    if (!loading)
        getDressData()->setOneHouseShoes(m_pet, choice);
    autoLoadSlot("shoes", choice);
}

void Role::setPupilLeft(int choice, bool loading)
{
    if (!loading)
        getDressData()->setOneHousePupilLeft(m_pet, choice);
    autoLoadSlot("pupilLeft", choice);
}

void Role::setPupilRight(int choice, bool loading)
{
    if (!loading)
        getDressData()->setOneHousePupilRight(m_pet, choice);
    autoLoadSlot("pupilRight", choice);
}

void Role::setEyeLine(int choice, bool loading)
{
    if (!loading)
        getDressData()->setOneHouseEyeLine(m_pet, choice);
    // The frames of a blink read this member, so without it the next blink would bring back the
    // old eyeliner.
    m_eyeLine = choice;
    autoLoadSlot("eyeline", choice);
}

void Role::setFace(int choice, bool loading)
{
    if (!loading)
        getDressData()->setOneHouseFace(m_pet, choice);
    autoLoadSlot("face", choice);
}

void Role::setHair(int /*choice*/, bool /*loading*/)
{
    // If there is no painted hair, the slot keeps what it shows.
    if (std::string path; RoleTextureHelper::getImageFilePath(m_pet, RoleTextureHelper::SaveType::Hair, path))
        setSlotTexture(RoleUtil::HairSlot, path, PixelFormat, false);
}

void Role::loadAllDrees()
{
    loadGlass();
    loadHat();
    loadCoat();
    loadShoes();
    loadHair();
    loadPupilLeft();
    loadPupilRight();
    loadFace();
}

void Role::setDreeBathrobe()
{
    // Passed as loading, so the saved dress is untouched and loadAllDrees() can put it back on.
    // Hair, face and pupils stay as they are.
    setHat(0, true);
    setGlass(0, true);
    setCoat(0, true);
    setShoes(0, true);
}

int Role::getDress(DressType type) const
{
    switch (type) {
    case DressType::Hat:
        return getSavedDress().getHat();
    case DressType::Glass:
        return getSavedDress().getGlass();
    case DressType::Coat:
        return getSavedDress().getCoat();
    case DressType::Shoes:
        return getSavedDress().getShoes();
    }
    // Reached only by a value outside the four parts, such as a number cast to the type.
    return 0;
}

void Role::autoLoadSlot(const std::string& part, int choice)
{
    // A part that the table does not know is ignored.
    if (const DressSlotAtt* slots = getRoleUtil()->getSlotAtt(part)) {
        for (const std::string& slot : slots->slots)
            loadSlot(*slots, slot, choice);
    }
}

void Role::loadSlot(const DressSlotAtt& part, const std::string& slot, int choice)
{
    const bool isPupil = slot == RoleUtil::LeftPupilSlot || slot == RoleUtil::RightPupilSlot;
    // Choice 0 means nothing worn, but an eye can't go without its pupil, so the present one
    // stays.
    if (isPupil && choice == 0)
        return;

    // Answers false and leaves the slot alone when the file does not exist, which lets the calls
    // below try one file after another.
    const auto putOn = [&](const std::string& file) {
        if (!KSUtils::fileExists(file))
            return false;
        if (part.isMesh(slot))
            setSlotAttachmentTexture(slot, file);
        else
            setSlotTexture(slot, file, PixelFormat, false);
        return true;
    };

    // All pets share the pupils and the face paints.
    const int number = isPupil || slot == RoleUtil::FaceSlot ? choice : RoleUtil::indexToClothesIndex(m_pet, choice);
    // A chosen picture also makes its slot opaque. Choice 0, or a picture that is missing, falls
    // back to clothes000.png and then to cloth000.png, with the opacity left as it is; if neither
    // exists, the slot does not change.
    if (choice != 0 && putOn(RoleUtil::getDressPicture(slot, number)))
        setSlotOpacity(slot, Opaque);
    else if (!putOn(RoleUtil::getDressFilePath(slot) + "/clothes000.png"))
        putOn(RoleUtil::getDressFilePath(slot) + "/cloth000.png");
}

void Role::setOpenBlink(bool blinks)
{
    // The eyes are opened first because petEventListener() ignores events while blinking is off,
    // so a pet stopped in the middle of a blink would keep its eyes half shut.
    changeEyeSlot(RoleUtil::LeftEyelidSlot, RoleUtil::LeftEyeLineSlot, OpenEyeFrame);
    changeEyeSlot(RoleUtil::RightEyelidSlot, RoleUtil::RightEyeLineSlot, OpenEyeFrame);
    m_blinks = blinks;
}

// Shows the frame that an event names and keeps track of the first blink. Over the frames 2, 3 and
// 1, frame 2 sets m_hasBlinked and frame 1 then lets go of the held pictures. An open frame that
// comes before any other releases nothing, so pictures still waiting for their first blink are
// kept.
void Role::petEventListener(const std::string& name, const std::string& text)
{
    if (!m_blinks)
        return;
    // Text that is not a number gives 0, and changeEyeSlot() changes nothing if there is no
    // picture for that frame.
    const int frame = std::atoi(text.c_str());
    // The event is named after the eyeliner's slot, but it moves the lid of that side as well.
    if (name.starts_with(RoleUtil::LeftEyeLineSlot))
        changeEyeSlot(RoleUtil::LeftEyelidSlot, RoleUtil::LeftEyeLineSlot, frame);
    else if (name.starts_with(RoleUtil::RightEyeLineSlot))
        changeEyeSlot(RoleUtil::RightEyelidSlot, RoleUtil::RightEyeLineSlot, frame);
    // Once the eyes open again, the cache alone keeps them for the later blinks, until the screen changes.
    if (frame != OpenEyeFrame)
        m_hasBlinked = true;
    else if (m_hasBlinked)
        m_blinkPictures.clear();
}

void Role::changeEyeSlot(const std::string& eyelidSlot, const std::string& eyeLineSlot, int frame)
{
    for (const auto& [slot, number] : getEyeSlots(m_pet, m_eyeLine, eyelidSlot, eyeLineSlot)) {
        // Lid and eyeliner are looked up separately, so one that lacks a picture for this frame
        // keeps its last while the other moves on.
        if (const std::string file = RoleUtil::getBlinkPicture(slot, number, frame); KSUtils::fileExists(file))
            setSlotTexture(slot, file, PixelFormat, false);
    }
}

std::array<std::pair<std::string, int>, 2> Role::getEyeSlots(int pet, int eyeLine, const std::string& eyelidSlot,
                                                             const std::string& eyeLineSlot)
{
    // Preloading, decoding and blinking all take their numbers from here, so the pictures fetched
    // ahead are the ones that the blink asks for.
    return {{{eyelidSlot, pet}, {eyeLineSlot, RoleUtil::indexToEyeLineIndex(pet, eyeLine)}}};
}

void Role::preloadFirstLook(int pet)
{
    // The preloader decodes one request's pictures at a time, and so would the five pets' pages one after another. The
    // map shows its pets small.
    PreloadJsonResourceInfo::decodePagesInBackground(RoleUtil::getRoleSkeletonName(pet) + ".atlas",
                                                     TextureCache::Mipmaps::Made);

    // There may be no Role yet, so the saved dress is fetched by number, with the same default as
    // getSavedDress().
    const RoleDressStruct* saved = getDressData()->getOneHouseData(pet);
    const RoleDressStruct dress = saved ? *saved : RoleDressStruct();
    for (const auto& [eyelidSlot, eyeLineSlot] : EyeSides) {
        for (const auto& [slot, number] : getEyeSlots(pet, dress.getEyeLine(), eyelidSlot, eyeLineSlot))
            TextureCache::instance().loadInBackground(RoleUtil::getBlinkPicture(slot, number, OpenEyeFrame));
    }
    // The same file that loadSlot() tries first for choice 0. A painted face is not fetched ahead.
    if (dress.getFace() == 0)
        TextureCache::instance().loadInBackground(RoleUtil::getDressFilePath(RoleUtil::FaceSlot) + "/clothes000.png");
}

// Pet 3 waits 3/60 of a second, or 0.05. The clamp keeps an unusual number from giving a negative
// or a very long delay.
void Role::onEnterTransitionFinished()
{
    KSSkeletonAnimation::onEnterTransitionFinished();
    // Not on this frame, at whose end the cache lets go of what no node holds once a new screen has come in. Pets that
    // come in together also blink together, so each starts on a frame of its own.
    scheduleOnce("blinkPictures", BlinkPictureStagger * static_cast<float>(std::clamp(m_pet, 0, GameUtil::HouseMax)),
                 [this](float) { decodeBlinkPictures(); });
}

void Role::onExit()
{
    // A picture that arrives after this is not held either, since the callback in
    // decodeBlinkPictures() asks whether the pet is still running.
    m_blinkPictures.clear();
    KSSkeletonAnimation::onExit();
}

void Role::decodeBlinkPictures()
{
    // The workers decode them now, so that the frames of the first blink need not wait for them; they are held through
    // it, and so through the purges that follow a new screen.
    m_hasBlinked = false;
    // Two eyes with two slots and five frames each make 20 requests. They use the eyeliner worn
    // now, so a later change of line is not covered by them.
    for (const auto& [eyelidSlot, eyeLineSlot] : EyeSides) {
        for (const auto& [slot, number] : getEyeSlots(m_pet, m_eyeLine, eyelidSlot, eyeLineSlot)) {
            for (int frame = OpenEyeFrame; frame <= LastBlinkFrame; ++frame) {
                // The callback's reference keeps the pet alive until the picture is there. A
                // picture that failed, or that comes once the first blink has begun, is not held.
                TextureCache::instance().loadInBackground(RoleUtil::getBlinkPicture(slot, number, frame),
                                                          [self = RefPtr(this)](const RefPtr<Texture>& picture) {
                                                              if (picture && self->isRunning() && !self->m_hasBlinked)
                                                                  self->m_blinkPictures.push_back(picture);
                                                          });
            }
        }
    }
}

}  // namespace tavro
