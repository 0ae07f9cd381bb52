#pragma once

#include "data/ToNumberComplete.h"
#include "pet/Role.h"
#include "toolkit/nodes/KSLayer.h"

#include <functional>
#include <vector>

namespace tavro {

class KSLayerJson;
class KSSprite;
class LevelLockDialog;
class TipArrowSprite;

/// The wardrobe: the current pet among twelve items, which the child taps or drags onto it and which open as its level
/// rises. The layer centres itself in the window and plays its intro when it has entered. Every change is saved at
/// once.
class DressLayer final : public KSLayer, public ToNumberComplete {
public:
    static constexpr const char* LayoutFile = "game/json/P021_dress.json";

    /// Null when the layout or the pet cannot be made. The argument is not used.
    static RefPtr<DressLayer> create(int unused = 1);
    /// Records the pets' present levels. Locks above those burst open when the pet comes here with a higher one.
    static void globalInit();

    /// Runs after every item that is put on.
    const std::function<void()>& getDressUpChangeSelector() const { return m_onDressChange; }
    void setDressUpChangeSelector(std::function<void()> callback) { m_onDressChange = std::move(callback); }
    bool getChangedDress() const { return m_changedDress; }
    void setChangedDress(bool changed) { m_changedDress = changed; }
    /// Whether the host may leave, which it may not while an item moves. After a yes, the layer takes no more touches.
    bool goNextOrBack() { return std::exchange(m_touchOn, false); }

    void onEnterTransitionFinished() override;

private:
    struct Item {
        KSLayer* layer;
        KSSprite* icon;
        /// The point of the icon that follows the finger.
        Node* grip;
        /// Null once the item is free.
        KSLayer* lock;
        KSSprite* lockIcon;
        Role::DressType slot;
        int dressIndex;
        int lockLevel;
    };

    /// Where the items of one slot are dropped.
    struct SlotRect {
        KSLayer* zone;
        TipArrowSprite* arrow;
        Role::DressType slot;
    };

    static constexpr std::uint8_t WornOpacity = 70;

    bool init();
    bool initPet();
    void initGameBackground();
    /// False for an item whose layout lacks a part of it.
    bool initItem(int number);
    void initZone(const char* name, Role::DressType slot);
    int& recordedLevel() const;

    void intro();
    void introFinish();
    void unLockLevelAction();

    void registerTouch();
    bool onLockTouchAble(const Item& item, Vec2 finger) const;
    void onLockTouchEnd(const Item& item, const KSTouchEvent& event);
    bool onClothesTouchAble(const Item& item);
    bool onClothesWillMove(const Item& item, KSTouchEvent& event);
    void onClothreTouchEnd(const Item& item, const KSTouchEvent& event);
    void drop(const Item& item);
    void flyToPet(const Item& item, const SlotRect& zone, float duration);

    const SlotRect* findZone(const Item& item) const;
    bool isWorn(const Item& item) const { return m_pet->getDress(item.slot) == item.dressIndex; }
    void wear(Role::DressType slot, int dressIndex);
    void changeDress(const Item& item);
    void clearDress(const Item& item);
    void bringBack(const Item& item);

    static inline std::vector<int> m_levelArray;

    KSLayerJson* m_layout = nullptr;
    Role* m_pet = nullptr;
    int m_petNumber = 0;
    int m_petLevel = 0;
    std::vector<Item> m_items;
    std::vector<SlotRect> m_zones;
    int m_restingZOrder = 0;
    KSLayer* m_effects = nullptr;
    LevelLockDialog* m_dialog = nullptr;
    std::function<void()> m_onDressChange;
    bool m_touchOn = true;
    bool m_changedDress = false;
};

}  // namespace tavro
