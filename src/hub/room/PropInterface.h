#pragma once

#include "toolkit/nodes/KSBase.h"

namespace tavro {

class PropSkeleton;
class PropSprite;

/// What the furniture and toys of a room have in common, be they pictures or skeletons. While a finger holds a prop,
/// the prop is hidden and a clone follows it in front of the pet.
class PropInterface {
public:
    /// A picture, or else a skeleton. Null when the prop has neither.
    static RefPtr<Node> createNode(int house, int number);
    /// Null for any other node.
    static PropInterface* of(Node* node) { return dynamic_cast<PropInterface*>(node); }

    PropInterface(const PropInterface&) = delete;
    virtual ~PropInterface() = default;

    Node* nodeIns() const { return m_base.nodeInstance(); }
    KSBase* baseIns() const { return &m_base; }
    /// Each is null for the other kind.
    PropSprite* spriteIns() const;
    PropSkeleton* skeletonIns() const;
    bool isSprite() const { return spriteIns() != nullptr; }

    int getIndex() const { return m_number; }
    void setIndex(int number) { m_number = number; }
    int getHouseIndex() const { return m_house; }
    void setHouseIndex(int house) { m_house = house; }
    bool operator==(const PropInterface& other) const { return m_number == other.m_number && m_house == other.m_house; }

    /// Of its icon in the bar.
    Size getItemSize() const { return m_itemSize; }
    void setItemSize(Size size) { m_itemSize = size; }
    /// Half the room that it takes in the bar.
    float getFixMoveLength() const;

    /// The corners and the middle of its box in the world.
    Vec2 getMinWPos() const;
    Vec2 getMaxWPos() const;
    Vec2 getCenterWPos() const { return (getMinWPos() + getMaxWPos()) / 2; }

    /// From the prop to the finger that holds it.
    Vec2 getTouchDistance() const { return m_touchDistance; }
    void setTouchDistance(Vec2 distance) { m_touchDistance = distance; }
    virtual void doTouchBegin() {}
    virtual void doTouchEnd() {}

    void dragClone(Node& parent);
    void removeDragClone();

    /// Where it was placed from the saves, or last put down.
    Vec2 getBeginPos() const { return m_beginPos; }
    void setBeginPos(Vec2 position) { m_beginPos = position; }
    /// Runs back to that place, and shows again there.
    void touchEndBackToBeginPos();
    bool getRunBackToBeginPosAction() const { return m_runningBack; }
    void setRunBackToBeginPosAction(bool running) { m_runningBack = running; }

protected:
    PropInterface(KSBase& base, int house, int number);

private:
    KSBase& m_base;
    int m_house;
    int m_number;
    Size m_itemSize;
    Vec2 m_touchDistance;
    Vec2 m_beginPos;
    bool m_runningBack = false;
    WeakPtr<Node> m_dragClone;
};

}  // namespace tavro
