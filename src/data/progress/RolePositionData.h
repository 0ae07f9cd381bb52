#pragma once

#include "data/progress/HouseRecords.h"

namespace tavro {

/// Where one pet stands in its room. Every change is saved at once.
class RolePositionStruct final {
public:
    explicit RolePositionStruct(int pet) : m_pet(pet) { readAll(); }

    void readAll();

    /// Whether a position has been saved at all.
    bool getUseful() const { return m_useful; }
    float getPoxX() const { return m_position.x; }
    float getPoxY() const { return m_position.y; }
    void setUseful(bool useful);
    void setPosX(float x);
    void setPoxY(float y);

private:
    int m_pet;
    bool m_useful = false;
    Vec2 m_position;
};

/// Where all pets stand.
class RolePositionData final : public Singleton<RolePositionData>, public HouseRecords<RolePositionStruct> {
public:
    static constexpr Vec2 Nowhere{-9999, -9999};

    bool getOneHouseUseful(int pet) { return read(pet, &RolePositionStruct::getUseful); }
    /// Nowhere for an unknown pet.
    Vec2 getOneHousePosition(int pet);
    void setOneHousePosition(int pet, Vec2 position);
};

}  // namespace tavro
