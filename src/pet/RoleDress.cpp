#include "pet/Role.h"

#include "pet/RoleTextureHelper.h"
#include "toolkit/utils/KSUtils.h"

#include <cstdlib>

namespace tavro {

namespace {
constexpr const char* PixelFormat = "RGBA8888";
constexpr int OpenEyeFrame = 1;
}  // namespace

RoleDressStruct Role::getSavedDress() const
{
    const RoleDressStruct* dress = getDressData()->getOneHouseData(m_pet);
    return dress ? *dress : RoleDressStruct();
}

void Role::setHat(int choice, bool loading)
{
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
    return 0;
}

void Role::autoLoadSlot(const std::string& part, int choice)
{
    if (const DressSlotAtt* slots = getRoleUtil()->getSlotAtt(part)) {
        for (const std::string& slot : slots->slots)
            loadSlot(*slots, slot, choice);
    }
}

void Role::loadSlot(const DressSlotAtt& part, const std::string& slot, int choice)
{
    const bool isPupil = slot == RoleUtil::LeftPupilSlot || slot == RoleUtil::RightPupilSlot;
    if (isPupil && choice == 0)
        return;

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
    if (choice != 0 && putOn(RoleUtil::getDressPicture(slot, number)))
        setSlotOpacity(slot, Opaque);
    else if (!putOn(RoleUtil::getDressFilePath(slot) + "/clothes000.png"))
        putOn(RoleUtil::getDressFilePath(slot) + "/cloth000.png");
}

void Role::setOpenBlink(bool blinks)
{
    changeEyeSlot(RoleUtil::LeftEyelidSlot, RoleUtil::LeftEyeLineSlot, OpenEyeFrame);
    changeEyeSlot(RoleUtil::RightEyelidSlot, RoleUtil::RightEyeLineSlot, OpenEyeFrame);
    m_blinks = blinks;
}

void Role::petEventListener(const std::string& name, const std::string& text)
{
    if (!m_blinks)
        return;
    if (name.starts_with(RoleUtil::LeftEyeLineSlot))
        changeEyeSlot(RoleUtil::LeftEyelidSlot, RoleUtil::LeftEyeLineSlot, std::atoi(text.c_str()));
    else if (name.starts_with(RoleUtil::RightEyeLineSlot))
        changeEyeSlot(RoleUtil::RightEyelidSlot, RoleUtil::RightEyeLineSlot, std::atoi(text.c_str()));
}

void Role::changeEyeSlot(const std::string& eyelidSlot, const std::string& eyeLineSlot, int frame)
{
    for (const auto& [slot, number] :
         {std::pair(eyelidSlot, m_pet), {eyeLineSlot, RoleUtil::indexToEyeLineIndex(m_pet, m_eyeLine)}}) {
        if (const std::string file = RoleUtil::getBlinkPicture(slot, number, frame); KSUtils::fileExists(file))
            setSlotTexture(slot, file, PixelFormat, false);
    }
}

}  // namespace tavro
