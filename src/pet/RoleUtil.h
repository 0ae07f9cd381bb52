#pragma once

#include "data/Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace tavro {

/// The skeleton slots of one part of the dress.
struct DressSlotAtt {
    std::vector<std::string> slots;
    /// Those whose picture is painted into the atlas instead of being replaced.
    std::vector<std::string> meshSlots;

    bool isMesh(const std::string& slot) const;
};

/// Where the pets' skeletons and dress pictures lie, and which picture a pet's choice stands for.
class RoleUtil final : public Singleton<RoleUtil> {
public:
    static constexpr int ClothesPerPet = 3;
    static constexpr int EyeLinersPerPet = 7;

    static constexpr const char* HairSlot = "dress10";
    static constexpr const char* FaceSlot = "paint";
    static constexpr const char* LeftPupilSlot = "eyeballl";
    static constexpr const char* RightPupilSlot = "eyeballr";
    static constexpr const char* LeftEyelidSlot = "yanpil";
    static constexpr const char* RightEyelidSlot = "yanpir";
    static constexpr const char* LeftEyeLineSlot = "eye01";
    static constexpr const char* RightEyeLineSlot = "eye02";

    RoleUtil();

    /// Without an extension.
    static std::string getRoleSkeletonName(int pet) { return "game/skeleton/animal/animal" + to2Number(pet); }
    /// The slot's folder, without a trailing slash.
    static std::string getDressFilePath(const std::string& slot)
    {
        return "game/skeleton/animal/images/colthes/" + slot;
    }
    static std::string getDressPicture(const std::string& slot, int number);
    static std::string getBlinkPicture(const std::string& slot, int number, int frame);

    static int indexToClothesIndex(int pet, int choice) { return choice + ClothesPerPet * (pet - 1); }
    static int indexToEyeLineIndex(int pet, int choice)
    {
        return EyeLinersPerPet * (pet - 1) + (choice > 0 ? choice : 1);
    }

    /// Null for an unknown part.
    const DressSlotAtt* getSlotAtt(const std::string& part) const;

private:
    std::map<std::string, DressSlotAtt> m_parts;
};

}  // namespace tavro
