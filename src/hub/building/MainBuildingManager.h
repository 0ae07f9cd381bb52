#pragma once

#include "hub/building/MainBuildUi.h"
#include "hub/map/MapManager.h"

namespace tavro {

class MainBuildNode;

/// The big building, and the window that shows what each house has added to it. After a mini-game it counts the house's
/// new points in the window, grows the building when they make a level, and then sends the gift car away.
class MainBuildingManager final : public MapManager<MainBuildingManager> {
public:
    /// Has the workers decode the pictures of the building's pieces while the map loads, which it would read one by
    /// one.
    static void preloadPieces();
    /// Answers whether a tap on a house is used up by closing the window.
    bool doTouchRoomCloseWindow();
    /// Shows or hides the piece that would hang into a zoomed-in room.
    void scaleVisibleNode(bool visible);
    void increaseAction();
    /// Null for a house without a row.
    MainBuildUi* getMainBuildUi(int house);

private:
    enum class Window { Closed, Opening, Open, Closing };
    using Callback = std::function<void()>;

    bool init() override;
    void initRows();
    void initPieces();
    bool isMapIdle() const;
    void onLvButtonClicked(bool mayOpen);
    void openWindow(float wait, Callback onOpen = {});
    void closeWindow(Callback onClosed = {});

    void beginRaise();
    void addNextPoint();
    void savePoint();
    void growBuilding();
    void onBuildingGrown();

    KSLayer* m_window = nullptr;
    /// Less than 1 where the screen is too narrow for the whole window beside the castle's button.
    float m_openScale = 1;
    Window m_windowState = Window::Closed;
    std::vector<MainBuildUi> m_rows;
    std::vector<MainBuildNode*> m_pieces;

    /// Of the house that is being raised.
    MainBuildUi* m_row = nullptr;
    int m_pointsToAdd = 0;
    int m_levelUpStep = 1;
};

}  // namespace tavro
