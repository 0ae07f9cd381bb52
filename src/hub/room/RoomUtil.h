/*
 * Keeps one shared set of numbers and resource names for drawing rooms. The stacking orders form
 * two separate series, one for the layers of a room and one for the nodes inside its position
 * layer, so the 12 of one says nothing about the 12 of the other. Setters merely store a value: a
 * node that was given its order earlier keeps it until someone reads the getter and applies it
 * again. The resource names and the pet's scales are fixed.
 */
#pragma once

#include "data/Singleton.h"

namespace tavro {

/// The measures and resources that all rooms share.
class RoomUtil final : public Singleton<RoomUtil> {
public:
    /// At most one room is big: the one that the map is zoomed into.
    enum class RoomScaleStatus { Small, Big };

    static constexpr const char* GiftSkeleton = "game/skeleton/p032/giftbox1-6/giftbox";
    static constexpr const char* GiftParticle = "particles/blink_house.plist";
    static constexpr const char* StarSkeleton = "game/skeleton/p032/exp/exp";
    // Relative to its full size, the pet is drawn smaller in a room than on the map.
    static constexpr float PetScaleInRoom = 0.45f;
    static constexpr float PetScaleOnMap = 0.65f;

    // Z orders in a room

    int getBGLayerZoder() const { return m_backgroundZ; }
    void setBGLayerZoder(int z) { m_backgroundZ = z; }
    int getPropLayerZoder() const { return m_propsZ; }
    void setPropLayerZoder(int z) { m_propsZ = z; }
    int getScrollLayerInitZoder() const { return m_waitingBarZ; }
    void setScrollLayerInitZoder(int z) { m_waitingBarZ = z; }
    int getRoomTexZoder() const { return m_pictureZ; }
    void setRoomTexZoder(int z) { m_pictureZ = z; }
    int getStoreLayerZoder() const { return m_extraItemsZ; }
    void setStoreLayerZoder(int z) { m_extraItemsZ = z; }
    int getPositionLayerZoder() const { return m_positionLayerZ; }
    void setPositionLayerZoder(int z) { m_positionLayerZ = z; }
    int getScrollLayerZoder() const { return m_shownBarZ; }
    void setScrollLayerZoder(int z) { m_shownBarZ = z; }
    int getTopLayerZoder() const { return m_topLayerZ; }
    void setTopLayerZoder(int z) { m_topLayerZ = z; }

    // Z orders in its position layer

    int getTouchLayerForStarInPosLayerZoder() const { return m_starSweepZ; }
    void setTouchLayerForStarInPosLayerZoder(int z) { m_starSweepZ = z; }
    int getRoleInPosLayerZoder() const { return m_petZ; }
    void setRoleInPosLayerZoder(int z) { m_petZ = z; }
    int getRoleInPosLayerTouchZoder() const { return m_heldPetZ; }
    void setRoleInPosLayerTouchZoder(int z) { m_heldPetZ = z; }
    int getGiftInPosLayerZoder() const { return m_giftZ; }
    void setGiftInPosLayerZoder(int z) { m_giftZ = z; }
    int getStarInPosLayerZoder() const { return m_starsZ; }
    void setStarInPosLayerZoder(int z) { m_starsZ = z; }
    int getGiftBoomParticleInPosLayerZoder() const { return m_burstZ; }
    void setGiftBoomParticleInPosLayerZoder(int z) { m_burstZ = z; }

    // The gift

    float getGiftInSamllRoomScale() const { return m_giftScaleOnMap; }
    void setGiftInSamllRoomScale(float value) { m_giftScaleOnMap = value; }
    float getGiftInBigRoomScale() const { return m_giftScaleInRoom; }
    void setGiftInBigRoomScale(float value) { m_giftScaleInRoom = value; }
    float getGiftItemDropToBarTime() const { return m_dropSeconds; }
    void setGiftItemDropToBarTime(float value) { m_dropSeconds = value; }

private:
    int m_backgroundZ = 1;
    int m_propsZ = 5;
    // Below the picture's 10, so the bar can wait hidden behind it. The 13 further down brings it
    // in front of both the picture and the position layer.
    int m_waitingBarZ = 6;
    int m_pictureZ = 10;
    int m_extraItemsZ = 11;
    int m_positionLayerZ = 12;
    int m_shownBarZ = 13;
    // The highest of this series, so a prop's clone, which is put there while held, passes over
    // the bar.
    int m_topLayerZ = 14;
    // The second series starts here and is compared only within the position layer.
    int m_starSweepZ = 1;
    int m_petZ = 8;
    // Above the resting pet's 8 but below the gift's 11: a held pet rises, yet still passes behind
    // the gift.
    int m_heldPetZ = 10;
    int m_giftZ = 11;
    int m_starsZ = 12;
    // Above both the gift and the stars, so neither covers the burst.
    int m_burstZ = 13;
    float m_giftScaleOnMap = 2;
    float m_giftScaleInRoom = 1;
    float m_dropSeconds = 0.5f;
};

}  // namespace tavro
