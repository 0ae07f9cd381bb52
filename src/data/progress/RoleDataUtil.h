/*
 * Builds the names under which a pet's values are saved, by adding endings to a shared stem. The
 * functions hold no state and only join strings, so the same pet number gives the same key for
 * reading and for writing. Changing an ending, or a stem that others build on, would leave values
 * saved under the former name unread.
 */
#pragma once

#include "data/Singleton.h"

namespace tavro {

/// The saved keys of the pets, such as "Role004_Dress_Hat".
class RoleDataUtil final : public Singleton<RoleDataUtil> {
public:
    // The number is padded to three digits, so pet 4 gives "Role004".
    static std::string getRoleKey(int pet) { return "Role" + to3Number(pet); }
    static std::string getLevelNumberKey(int pet) { return getRoleKey(pet) + "_LvNumber"; }
    static std::string getForHouseNumberKey(int pet) { return getRoleKey(pet) + "_ForHouseNumber"; }
    // The position keys grow from this stem as well as the clothes: pet 4 has
    // "Role004_Dress_PosX", but its hearts are under "Role004_LvNumber".
    static std::string getDressKey(int pet) { return getRoleKey(pet) + "_Dress"; }

    static std::string getHairKey(int pet) { return getDressKey(pet) + "_Hair"; }
    static std::string getHatKey(int pet) { return getDressKey(pet) + "_Hat"; }
    static std::string getGlassKey(int pet) { return getDressKey(pet) + "_Glass"; }
    static std::string getCoatKey(int pet) { return getDressKey(pet) + "_Coat"; }
    static std::string getPantsKey(int pet) { return getDressKey(pet) + "_Pants"; }
    static std::string getShoesKey(int pet) { return getDressKey(pet) + "_Shoes"; }
    static std::string getPupilLeftKey(int pet) { return getDressKey(pet) + "_PupilLeft"; }
    static std::string getPupilRightKey(int pet) { return getDressKey(pet) + "_PupilRight"; }
    static std::string getEyeLineKey(int pet) { return getDressKey(pet) + "_EyeLine"; }
    static std::string getFaceKey(int pet) { return getDressKey(pet) + "_FacePaint"; }
    static std::string getPosUsefulKey(int pet) { return getDressKey(pet) + "_PosUseful"; }
    static std::string getPosXKey(int pet) { return getDressKey(pet) + "_PosX"; }
    static std::string getPosYKey(int pet) { return getDressKey(pet) + "_PosY"; }
};

}  // namespace tavro
