#pragma once

#include "hub/room/RoomManagerInterface.h"

namespace tavro {

class DScrollLayer;
class KSSprite;

/// Holds the item bar, which exists only while the room is zoomed in: builds it on its shelf, slides it in and out, and
/// drops a gift's item into it.
class RoomScrollManager final : public RoomManager<RoomScrollManager> {
public:
    using Callback = std::function<void()>;

    void setMoveInScreenSelector(Callback callback) { m_onMovedIn = std::move(callback); }
    /// Called when the gift's item is about to drop, and when it has landed.
    void setPrepGiftItemReadySelector(Callback callback) { m_onGiftItemReady = std::move(callback); }
    void setAddGiftItemFinishSelector(Callback callback) { m_onGiftItemLanded = std::move(callback); }

    /// Builds the bar behind the house picture.
    void newBar();
    void prepRoll();
    /// Puts it below the room, in front of the house picture.
    void moveOutSideScreen();
    void moveInScreen();
    /// Opens the saved gift and lets its item fly from a point of the world into the rising bar. When the item cannot
    /// be made, nothing happens and the answer is false.
    bool addNewGiftItem(Vec2 from);
    void setScrollBarVisible(bool visible);

    void prepMoveOutScreen() { m_exit = Exit::NotStarted; }
    /// To be asked every frame: slides the bar out as soon as nothing is dragged, and answers whether it is gone.
    bool autoMoveOutScreen();
    void deleteBarPtr();

    void beforeMakeHouseTexture() override;
    void afterMakeHouseTexture() override;
    void clearAll() override { deleteBarPtr(); }

private:
    enum class Exit { NotStarted, Sliding, Done };

    void addNewGiftItemFinish();

    KSSprite* m_shelf = nullptr;
    DScrollLayer* m_bar = nullptr;
    Exit m_exit = Exit::NotStarted;
    Callback m_onMovedIn;
    Callback m_onGiftItemReady;
    Callback m_onGiftItemLanded;
};

}  // namespace tavro
