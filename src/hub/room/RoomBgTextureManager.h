#pragma once

#include "hub/room/RoomManagerInterface.h"

namespace tavro {

class RenderTexture;
class RoomTextureHelper;

/// Hangs the room's wallpaper, and keeps the house picture: the wall and the props as they were last left, which stands
/// in for them while the map is zoomed out.
class RoomBgTextureManager final : public RoomManager<RoomBgTextureManager> {
public:
    static RoomTextureHelper* getTextureHelper();

    void setBeforeMakeSelector(std::function<void()> callback) { m_beforeMake = std::move(callback); }
    void setAfterMakeSelector(std::function<void()> callback) { m_afterMake = std::move(callback); }

    void setTextureVisible(bool visible);
    /// Fills the picture from a file. Without one that can be loaded, it does as saveTexture.
    void makeTexture(const std::string& path);
    /// Draws the wall and the props into the picture, and saves it.
    void saveTexture();
    void loadPaper();

    void beforeMakeHouseTexture() override;
    void afterMakeHouseTexture() override { setTextureVisible(m_wasVisible); }

private:
    bool init() override;
    /// Draws the nodes over a cleared picture.
    void paint(std::initializer_list<Node*> nodes);

    RenderTexture* m_picture = nullptr;
    std::function<void()> m_beforeMake;
    std::function<void()> m_afterMake;
    bool m_wasVisible = true;
};

}  // namespace tavro
