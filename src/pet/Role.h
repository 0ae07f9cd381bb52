#pragma once

#include "data/progress/RoleDressData.h"
#include "pet/RoleSound.h"
#include "pet/RoleUtil.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

#include <array>

namespace tavro {

/// A pet: it wears its saved dress, blinks with its saved eyeliner, and runs one loop of animations at a time.
class Role final : public KSSkeletonAnimation, public ToNumberComplete {
public:
    /// The parts that the wardrobe offers.
    enum class DressType { Hat = 1, Glass, Coat, Shoes };

    Role(const RefPtr<KSSkeletonData>& data, int pet, bool loadDress);

    /// Each is null when the skeleton cannot be loaded. A new pet plays no animation.
    static RefPtr<Role> create(int pet, bool loadDress);
    static RefPtr<Role> create(const std::string& skeletonName, int pet, bool loadDress);
    static RefPtr<Role> create(const std::string& skeletonFile, const std::string& atlasFile, int pet, bool loadDress);
    static RefPtr<Role> createWithData(const RefPtr<KSSkeletonData>& data, int pet, bool loadDress);

    static RoleDressData* getDressData() { return RoleDressData::getInstance(); }
    /// Has the workers decode, while a screen loads, the pictures that its pet first shows: its pages, the open eyes
    /// with the saved eyeliner, and the bare face.
    static void preloadFirstLook(int pet);
    static RoleUtil* getRoleUtil() { return RoleUtil::getInstance(); }

    // Dress. A choice of 0 takes the part off. It is saved, unless it is only being loaded.

    void setHat(int choice, bool loading);
    void setGlass(int choice, bool loading);
    void setCoat(int choice, bool loading);
    void setShoes(int choice, bool loading);
    void setPupilLeft(int choice, bool loading);
    void setPupilRight(int choice, bool loading);
    void setEyeLine(int choice, bool loading);
    void setFace(int choice, bool loading);
    /// Shows the painted hair, if there is any, whatever the arguments.
    void setHair(int choice, bool loading);

    void loadHat() { setHat(getSavedDress().getHat(), true); }
    void loadGlass() { setGlass(getSavedDress().getGlass(), true); }
    void loadCoat() { setCoat(getSavedDress().getCoat(), true); }
    void loadShoes() { setShoes(getSavedDress().getShoes(), true); }
    void loadPupilLeft() { setPupilLeft(getSavedDress().getPupilLeft(), true); }
    void loadPupilRight() { setPupilRight(getSavedDress().getPupilRight(), true); }
    void loadEyeLine() { setEyeLine(getSavedDress().getEyeLine(), true); }
    void loadFace() { setFace(getSavedDress().getFace(), true); }
    void loadHair() { setHair(getSavedDress().getHair(), true); }
    /// All but the eyeliner, which shows through the frames of the blink.
    void loadAllDrees();
    /// Undresses the pet for the moment.
    void setDreeBathrobe();
    /// The saved choice.
    int getDress(DressType type) const;

    // Eyes

    bool getOpenBlink() const { return m_blinks; }
    /// Opens the eyes either way.
    void setOpenBlink(bool blinks);
    /// Must come before the pupils can follow a finger.
    void initEyes();
    void doEyeMove(const Touch& touch);
    void doEyeEnd();

    // Loops

    /// The loop in a room; only type 1 does anything.
    void setMainLoop(int type, bool happy);
    void setMainUnHappyingLoop();
    void normalStandby();
    /// Picked up by a finger, and put down.
    void doTouchAble();
    void doTouchEnd();
    void setFinishDialogLoop(bool success);
    /// Idles after every animation; the caller starts the first.
    void setDressUpLoop();
    /// Cheers, unless it is cheering already.
    void playDressUpHappy();

    void setShadowVisible(bool visible);
    void setShadowFade(bool visible);
    RoleSound* doSound() const { return m_voice; }
    Size getRoleSize() const { return getBoundingBox().size(); }
    /// Places the pet by its bottom left or its bottom right corner.
    void setPosByLB(Vec2 point) { setPosition(point + Vec2(getRoleSize().width / 2, 0)); }
    void setPosByRB(Vec2 point) { setPosition(point - Vec2(getRoleSize().width / 2, 0)); }
    void setRoleSkin(int number) { setSkin("role" + to2Number(number)); }
    /// From the pet to the finger that drags it.
    Vec2 getTouchDistance() const { return m_touchDistance; }
    void setTouchDistance(Vec2 distance) { m_touchDistance = distance; }

private:
    struct EyeStruct {
        Bone* pupil;
        Bone* socket;
        /// Where the pupil rests, in the skeleton's space.
        Vec2 rest;
    };

    RoleDressStruct getSavedDress() const;
    void autoLoadSlot(const std::string& part, int choice);
    void loadSlot(const DressSlotAtt& part, const std::string& slot, int choice);
    void petEventListener(const std::string& name, const std::string& text);
    void changeEyeSlot(const std::string& eyelidSlot, const std::string& eyeLineSlot, int frame);
    /// The lid's slot with the pet's number, and the eyeliner's with the number of the line.
    static std::array<std::pair<std::string, int>, 2> getEyeSlots(int pet, int eyeLine, const std::string& eyelidSlot,
                                                                  const std::string& eyeLineSlot);
    void onEnterTransitionFinished() override;
    void onExit() override;
    void decodeBlinkPictures();
    void afterEachAnimation(void (Role::*next)());
    void aniLoopForMainHppy01Complete();
    void aniLoopFinishFailedComplete();
    void cheer();
    void keepJumping();

    int m_pet;
    int m_eyeLine = 0;
    bool m_blinks = true;
    std::vector<EyeStruct> m_eyes;
    std::vector<RefPtr<Texture>> m_blinkPictures;
    bool m_hasBlinked = false;
    Vec2 m_touchDistance;
    RefPtr<RoleSound> m_voice;
};

}  // namespace tavro
