#pragma once

#include "hub/room/RoomManagerInterface.h"

#include <utility>
#include <vector>

namespace tavro {

class KSSprite;
class RenderTexture;
class RoomTextureHelper;

/// Hangs the room's wallpaper, and keeps the house picture: the wall and the props as they were last left, which stands
/// in for them while the map is zoomed out. The wallpaper is hung only while the wall itself is to be seen or drawn.
class RoomBgTextureManager final : public RoomManager<RoomBgTextureManager> {
public:
    static RoomTextureHelper* getTextureHelper();
    /// Starts decoding, on the workers, what the house's picture is first made from: its saved file, or else the
    /// wallpaper that it is drawn from.
    static void preloadPicture(int house);

    void setBeforeMakeSelector(std::function<void()> callback) { m_beforeMake = std::move(callback); }
    void setAfterMakeSelector(std::function<void()> callback) { m_afterMake = std::move(callback); }

    void setTextureVisible(bool visible);
    /// Fills the picture from a file. Without one that can be loaded, it does as saveTexture.
    void makeTexture(const std::string& path);
    /// Draws the wall and the props into the picture, and saves it. It hangs the wallpaper first, if need be.
    void saveTexture();
    /// Puts the house's wallpaper on the wall: the one taken from the bar, or else the one that the house starts with.
    /// Pieces that already show it stay; those that showed another let go of its picture.
    void loadPaper(bool inBackground = false);
    /// Bares the wall, and lets its pictures go, so that the picture stands for it. With `keepSides`, the pieces that
    /// reach past the picture stay, for a screen that shows them beside it.
    void takeDownPaper(bool keepSides = false);

    void beforeMakeHouseTexture() override;
    void afterMakeHouseTexture() override { setTextureVisible(m_wasVisible); }

private:
    bool init() override;
    /// Draws the nodes over a cleared picture.
    void paint(std::initializer_list<Node*> nodes);
    /// The wall's sprites that exist, with their numbers from 1.
    std::vector<std::pair<KSSprite*, int>> getPaperPieces() const;

    RenderTexture* m_picture = nullptr;
    std::function<void()> m_beforeMake;
    std::function<void()> m_afterMake;
    bool m_wasVisible = true;
};

}  // namespace tavro
