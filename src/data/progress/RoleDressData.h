/*
 * Holds the chosen item for each part of a pet's outfit and keeps it in step with the settings. A
 * call on RoleDressData finds the pet's record through HouseRecords and runs the matching setter
 * there, which passes its field and key to save. Reading goes through the record itself, obtained
 * with getOneHouseData.
 */
#pragma once

#include "data/progress/HouseRecords.h"
#include "data/progress/RoleDataUtil.h"

namespace tavro {

/// What one pet wears: for each part the number of the chosen item, or 0. Every change is saved at once.
class RoleDressStruct final {
public:
    // Reads nothing: the pet number is 0 and no item is worn.
    RoleDressStruct() = default;
    // The pet number is set before readAll runs, because each key is built from it.
    explicit RoleDressStruct(int pet) : m_pet(pet) { readAll(); }

    // Replaces all nine parts with what the settings hold.
    void readAll();

    int getIndex() const { return m_pet; }
    int getHair() const { return m_hair; }
    int getHat() const { return m_hat; }
    int getGlass() const { return m_glass; }
    int getCoat() const { return m_coat; }
    int getShoes() const { return m_shoes; }
    int getPupilLeft() const { return m_pupilLeft; }
    int getPupilRight() const { return m_pupilRight; }
    int getEyeLine() const { return m_eyeLine; }
    int getFace() const { return m_face; }

    // Each setter names its part twice, as field and as key. If the two differed, the change would
    // show now but turn up on another part after the next readAll.
    void setHair(int item) { save(m_hair, RoleDataUtil::getHairKey(m_pet), item); }
    void setHat(int item) { save(m_hat, RoleDataUtil::getHatKey(m_pet), item); }
    void setGlass(int item) { save(m_glass, RoleDataUtil::getGlassKey(m_pet), item); }
    void setCoat(int item) { save(m_coat, RoleDataUtil::getCoatKey(m_pet), item); }
    void setShoes(int item) { save(m_shoes, RoleDataUtil::getShoesKey(m_pet), item); }
    void setPupilLeft(int item) { save(m_pupilLeft, RoleDataUtil::getPupilLeftKey(m_pet), item); }
    void setPupilRight(int item) { save(m_pupilRight, RoleDataUtil::getPupilRightKey(m_pet), item); }
    void setEyeLine(int item) { save(m_eyeLine, RoleDataUtil::getEyeLineKey(m_pet), item); }
    void setFace(int item) { save(m_face, RoleDataUtil::getFaceKey(m_pet), item); }

private:
    // Static, since the reference to the field and the finished key are all it needs.
    static void save(int& field, const std::string& key, int item);

    // Selects the saved keys; no setter changes it.
    int m_pet = 0;
    int m_hair = 0;
    int m_hat = 0;
    int m_glass = 0;
    int m_coat = 0;
    int m_shoes = 0;
    int m_pupilLeft = 0;
    int m_pupilRight = 0;
    int m_eyeLine = 0;
    int m_face = 0;
};

/// What all pets wear.
class RoleDressData final : public Singleton<RoleDressData>, public HouseRecords<RoleDressStruct> {
public:
    // The pet number is checked against the house range, and a number outside it changes nothing.
    void setOneHouseHair(int pet, int item) { change(pet, &RoleDressStruct::setHair, item); }
    void setOneHouseHat(int pet, int item) { change(pet, &RoleDressStruct::setHat, item); }
    void setOneHouseGlass(int pet, int item) { change(pet, &RoleDressStruct::setGlass, item); }
    void setOneHouseCoat(int pet, int item) { change(pet, &RoleDressStruct::setCoat, item); }
    void setOneHouseShoes(int pet, int item) { change(pet, &RoleDressStruct::setShoes, item); }
    void setOneHousePupilLeft(int pet, int item) { change(pet, &RoleDressStruct::setPupilLeft, item); }
    void setOneHousePupilRight(int pet, int item) { change(pet, &RoleDressStruct::setPupilRight, item); }
    void setOneHouseEyeLine(int pet, int item) { change(pet, &RoleDressStruct::setEyeLine, item); }
    void setOneHouseFace(int pet, int item) { change(pet, &RoleDressStruct::setFace, item); }
};

}  // namespace tavro
