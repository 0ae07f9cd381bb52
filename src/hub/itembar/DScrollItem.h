#pragma once

#include "data/DScrollUtil.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro {

class KSSkeletonAnimation;
class PropInterface;

/// One icon of a room's item bar: a mini-game's gift or star, a wallpaper or a prop. It knows its neighbours, and how
/// to step aside when something leaves the bar or enters it. Positions are in the bar's space.
class DScrollItem final : public KSSprite {
public:
    using ItemType = DScrollUtil::ItemType;

    /// A clone only fills space, and the bar may delete it again. Null when the icon cannot be loaded.
    static RefPtr<DScrollItem> create(ItemType type, int house, int number, bool clone);

    /// The gap between neighbours.
    static constexpr float getSpace() { return 60; }
    static constexpr int getNormalZoder() { return 5; }

    // Kind

    ItemType getItemType() const { return m_type; }
    int getItemIndex() const { return m_number; }
    /// The same two, as FillItemUseTime asks for them.
    ItemType getType() const { return m_type; }
    int getIndex() const { return m_number; }
    int getHouseIndex() const { return m_house; }
    bool isTypeGift() const { return m_type == ItemType::Gift; }
    bool isTypeStar() const { return m_type == ItemType::Star; }
    bool isTypePaper() const { return m_type == ItemType::Paper; }
    bool isTypeProp() const { return m_type == ItemType::Prop; }
    bool isClone() const { return m_clone; }
    bool canClone() const { return isTypeGift() || isTypeStar(); }
    bool canDrag() const { return isTypePaper() || isTypeProp(); }
    bool isSame(const DScrollItem* other) const
    {
        return other && other->m_type == m_type && other->m_number == m_number;
    }
    /// Turns a lifted wallpaper into another one, and puts it back where it came from.
    void paperChange(int number);

    // Place in the bar

    DScrollItem* getLeft() const { return m_left; }
    DScrollItem* getRight() const { return m_right; }
    void setLeft(DScrollItem* item) { m_left = item; }
    void setRight(DScrollItem* item) { m_right = item; }

    Size getItemSize() const { return getContentSize(); }
    float getItemSizeWidth() const { return getContentSize().width; }
    float getPosXLeft() const { return getPositionX() - getAnchorInPoints().x; }
    float getPosXRight() const { return getPosXLeft() + getItemSizeWidth(); }
    void setPosXByLeft(float left) { setPositionX(left + getAnchorInPoints().x); }
    void setPosXByRight(float right) { setPosXByLeft(right - getItemSizeWidth()); }
    /// Among its neighbours, or else above them.
    void setZoder(bool normal) { setZOrder(normal ? getNormalZoder() : LiftedZOrder); }

    // Being lifted out

    /// From the item to the finger.
    Vec2 getDragDis() const { return m_dragDistance; }
    void setDragDis(Vec2 distance) { m_dragDistance = distance; }
    void clearDragDis() { m_dragDistance = {}; }
    /// Where it stood before.
    Vec2 getFromPos() const { return m_fromPosition; }
    void setFromPos() { m_fromPosition = getPosition(); }
    void clearFromPos() { m_fromPosition = {}; }
    /// How far the items on either side have to close in, by how high this one is held.
    float getFixMoveLength() const;
    bool isOutSideToBar() const { return getLift() > 1; }

    // Stepping aside, from the fix position, which is where the item rests

    Vec2 getFixPos() const { return m_fixPosition; }
    void fixPos() { m_fixPosition = getPosition(); }
    void clearFixPos() { m_fixPosition = {}; }
    /// For an item that joins the bar during a lift: it rests beside its neighbour, and closes in like the others.
    void setFixPos(const DScrollItem* dragItem, const DScrollItem* neighbour, bool leftOfNeighbour);
    /// At once, whatever the duration.
    void backToFixPos(float duration = 0);
    /// Towards the place of a lifted item.
    void fixMove(const DScrollItem& dragItem);
    /// Away from a prop, or from a point.
    void fixMove(const PropInterface& prop, float length);
    void propInMove(Vec2 point, float length) { setPositionX(getAfterPorpInPos(point, length).x); }
    Vec2 getAfterPorpInPos(Vec2 point, float length) const;
    /// Above 0 when the item rests to the right of the point.
    float propInMySide(Vec2 point) const { return m_fixPosition.x - point.x; }

    // Looks

    /// Lights up a gift's invitation, which also happens by itself every few seconds.
    void playGiftSkeletonJumpAnimaiton();
    void setUpdatePlayLightOpen(bool on);
    void addNewItemParticles();
    void removeNewItemParticles();

private:
    static constexpr int LiftedZOrder = 10;
    static constexpr const char* m_giftSkeletonFilePath = "game/skeleton/p032/invitation1-6/invitation";
    static constexpr const char* m_giftStrIdle = "aniIdle";
    static constexpr const char* m_giftStrJump = "aniLight";

    bool init(ItemType type, int house, int number, bool clone);
    bool initInvitation();
    void resetPlayLightTime();
    void updatePlayLight(float seconds);
    void onGiftSkeletonComplete(int track);
    /// In heights of the item.
    float getLift() const { return (getPositionY() - m_fromPosition.y) / getContentSize().height; }

    ItemType m_type = ItemType::Gift;
    int m_house = 0;
    int m_number = 0;
    bool m_clone = false;
    DScrollItem* m_left = nullptr;
    DScrollItem* m_right = nullptr;
    Vec2 m_fromPosition;
    Vec2 m_dragDistance;
    Vec2 m_fixPosition;
    KSSkeletonAnimation* m_invitation = nullptr;
    float m_secondsToLight = 0;
    RefPtr<Node> m_hearts;
};

}  // namespace tavro
