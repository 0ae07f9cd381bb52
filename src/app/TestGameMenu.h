#pragma once

#include "services/GameNumber.h"
#include "toolkit/nodes/KSLayer.h"

namespace tavro {

/// A developer's list of all screens.
class TestGameMenu final : public KSLayer {
public:
    TestGameMenu();

    /// Opens it in a dialog over the running scene.
    static void show();

private:
    void addItem(const std::string& text, Vec2 position, std::function<void()> onClick);
    static void onMenuItemClick(GameNumber game);
    void onMenuItemBackClick();
};

}  // namespace tavro
