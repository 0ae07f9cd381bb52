#pragma once

#include "data/DScrollUtil.h"
#include "data/progress/OwnedItem.h"
#include "data/progress/UnSetDataTemplete.h"

namespace tavro {

/// One prop of one house, and how it stands in the room.
class PropStruct final : public OwnedItem {
public:
    static constexpr int Count = DScrollUtil::PropCount;

    PropStruct(int house, int prop);

    void readProp();

    int getZ() const { return m_z; }
    /// Not a number when what was saved cannot be read.
    float getX() const { return m_x; }
    float getY() const { return m_y; }
    float getS() const { return m_scale > 0 ? m_scale : 1; }
    float getR() const { return m_rotation; }

    void setZ(int z, bool flush);
    void setX(float x, bool flush);
    void setY(float y, bool flush);
    void setS(float scale, bool flush);
    void setR(float rotation, bool flush);

    /// Both wait for the next flush.
    void showInHouse(Vec2 position, int z);
    void oneBackToBar();

private:
    void resetPlacement(Vec2 position, int z);

    int m_z = 0;
    float m_x = 0;
    float m_y = 0;
    float m_scale = 1;
    float m_rotation = 0;
};

/// The props that the houses own.
class PropData final : public Singleton<PropData>, public UnSetDataTemplete<PropStruct> {
public:
    /// Moves a prop from the bar into the room and saves. False when it is not in the bar.
    bool showOneInHouse(int house, int prop, Vec2 position, int z);

    // These do nothing unless the prop stands in the room.
    void saveOneZoder(int house, int prop, int z, bool flush);
    void saveOnePos(int house, int prop, Vec2 position, bool flush);
    void saveOneScale(int house, int prop, float scale, bool flush);
    void saveOneRotation(int house, int prop, float rotation, bool flush);
    void oneBackToBar(int house, int prop);

    /// Those in the bar.
    void getProp(int house, std::vector<int>& props) { listInBar(house, props); }
    /// Chooses the game's badge, or draws an ordinary prop. False when the house has that already.
    bool getNew(int house, int& prop, int game, bool badge);

private:
    PropStruct* findPlaced(int house, int prop);
};

}  // namespace tavro
