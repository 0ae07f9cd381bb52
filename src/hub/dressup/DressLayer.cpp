// How the wardrobe is built, and its intro.

#include "hub/dressup/DressLayer.h"

#include "data/GameUtil.h"
#include "data/progress/RoleLevelData.h"
#include "data/tables/DressTables.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "helpers/LayoutPlay.h"
#include "helpers/QMGet.h"
#include "helpers/TipArrowSprite.h"
#include "hub/dressup/LevelLockDialog.h"
#include "services/Common.h"
#include "toolkit/layout/KSActionTimeline.h"
#include "toolkit/utils/KSUtils.h"

#include <array>

namespace tavro {

namespace {

// The order must match Role::DressType, whose values initItem gets by adding 1 to the index.
constexpr std::array SlotFolders{"cap", "glasses", "clothes", "shoes"};
constexpr int SlotCount = SlotFolders.size();
// Three items for each of the four slots.
constexpr int ItemCount = 12;
constexpr int BackgroundPieces = 4;
constexpr int DialogZOrder = 9999;

constexpr float PauseBeforeUnlock = 1.2f;
constexpr float UnlockSeconds = 0.2f;
constexpr float PauseAfterUnlock = 0.5f;

/// From the top right corner of the design to that of the part of it that can be seen.
Vec2 getWardrobeOffset()
{
    return (Common::getVisibleSize().toVec2() - DesignSize.toVec2()) / 2;
}

}  // namespace

// An init that fails halfway gives null, so no caller gets a half-built wardrobe.
RefPtr<DressLayer> DressLayer::create(int /*unused*/)
{
    const auto layer = makeRef<DressLayer>();
    return layer->init() ? layer : nullptr;
}

void DressLayer::globalInit()
{
    // The record is static and outlives the layer. A pet's entry lies at its number less HouseMin.
    m_levelArray.clear();
    for (int pet = GameUtil::HouseMin; pet <= GameUtil::HouseMax; ++pet)
        m_levelArray.push_back(RoleLevelData::getInstance()->getOneHouseLv(pet).level);
}

int& DressLayer::recordedLevel() const
{
    // If nothing was recorded before, the present levels are taken, so no lock bursts open on that
    // visit.
    if (m_levelArray.empty())
        globalInit();
    return m_levelArray[static_cast<std::size_t>(m_petNumber - GameUtil::HouseMin)];
}

bool DressLayer::init()
{
    const auto layout = KSLayerJson::create(LayoutFile);
    if (!layout)
        return false;

    m_layout = layout;
    addChild(layout);
    setContentSize(layout->getContentSize());
    setAnchorIgnored(false);
    setAnchor(AnchorCenter);
    setPosition(View::instance().getWindowSize().center());

    const auto dialog = LevelLockDialog::create();
    // The pet comes before the items, as they need its number for their pictures and lock levels,
    // and its clothes to tell what is worn.
    if (!dialog || !initPet())
        return false;
    m_dialog = dialog;
    dialog->setPosition(layout->getContentSize().center());
    layout->addChild(dialog, DialogZOrder);

    if (GameUtil::getInstance()->getLastGameIndex() != 0)
        initGameBackground();

    // A layout without the wardrobe's nodes cannot be played, and fails to build.
    const KSLayer* wardrobe = layout->getSubLayer("UILayer");
    const KSSprite* back = layout->getSubSprite("back");
    if (!wardrobe || !back)
        return false;

    const auto effects = KSLayer::create();
    m_effects = effects;
    layout->addChild(effects, wardrobe->getZOrder() + 1);

    // Items rest one step above the background, and the touched one is raised one step further.
    m_restingZOrder = back->getZOrder() + 1;
    for (int number = 1; number <= ItemCount; ++number) {
        if (!initItem(number))
            return false;
    }

    // The zone names are parts of the body and do not match the slots word for word: glasses go to
    // "body" and the coat to "leg".
    initZone("head", Role::DressType::Hat);
    initZone("body", Role::DressType::Glass);
    initZone("leg", Role::DressType::Coat);
    initZone("foot", Role::DressType::Shoes);

    driftAcrossWindow(QMGet::child("cloud", "loopLayer", layout));
    return true;
}

bool DressLayer::initPet()
{
    m_petNumber = GameUtil::getUsefulHouseNumber(GameUtil::getInstance()->getGamePersonTag());
    // The present level, which may be above the recorded one. The difference is what
    // unLockLevelAction opens.
    m_petLevel = RoleLevelData::getInstance()->getOneHouseLv(m_petNumber).level;

    Node* standIn = m_layout->getSubSkeleton("role");
    const auto pet = Role::create(m_petNumber, true);
    if (!standIn || !pet)
        return false;

    m_pet = pet;
    pet->setName("pet");
    pet->setPosition(standIn->getPosition());
    standIn->getParent()->addChild(pet, standIn->getZOrder());
    standIn->removeFromParent();
    pet->setDressUpLoop();
    pet->playAnimation("aniIdle01");
    // Hidden until the first part of the intro has ended.
    pet->setShadowVisible(false);
    return true;
}

void DressLayer::initGameBackground()
{
    if (KSSprite* back = m_layout->getSubSprite("back"))
        back->loadSpriteTexture("game/P021_dress/bg/gzi.png");
    for (int piece = 1; piece <= BackgroundPieces; ++piece) {
        if (auto* sprite = QMGet::child<KSSprite>(to2Number(piece), "bgLayer", m_layout))
            sprite->loadSpriteTexture(formatText("game/P021_dress/bg/bg2_%03d.png", piece));
    }
    Common::sound.play("P021:aside_dress");
}

bool DressLayer::initItem(int number)
{
    // The numbers run through the slots first. Item 7 has index 6 % 4 = 2, the clothes, and is
    // dress 6 / 4 + 1 = 2 of that slot.
    const int slotIndex = (number - 1) % SlotCount;
    KSLayer* layer = QMGet::child<KSLayer>(to2Number(number), "UILayer", m_layout);
    KSSprite* icon = QMGet::need<KSSprite>("icon", layer);
    KSLayer* lock = QMGet::need<KSLayer>("_lock", layer);
    Item item{.layer = layer,
              .icon = icon,
              .grip = QMGet::need("offset", icon),
              .lock = lock,
              .lockIcon = QMGet::need<KSSprite>("lock_icon", lock),
              .slot = static_cast<Role::DressType>(slotIndex + 1),
              .dressIndex = (number - 1) / SlotCount + 1,
              .lockLevel = LockHelper::getLvLock(formatText("pet%02d_cloth%02d", m_petNumber, number))};
    // An item may come without a lock, but a lock without its icon is an error.
    if (!layer || !icon || !item.grip || (lock && !item.lockIcon))
        return false;

    layer->setZOrder(m_restingZOrder);
    layer->saveCurrentProperties();
    icon->loadSpriteTexture(formatText("game/P021_dress/icon/%02d/%s/%03d.png", m_petNumber,
                                       SlotFolders[static_cast<std::size_t>(slotIndex)], item.dressIndex));
    // Saved before the dimming below, so the saved state that the touch code restores is not the
    // dimmed one.
    icon->saveCurrentProperties();
    if (isWorn(item))
        icon->setOpacity(WornOpacity);

    // Goes by the recorded level, not the present one. With 2 recorded, a pet at level 3 and a
    // lock for 3, the lock stays for now and bursts after the intro. Once it is removed, lockIcon
    // must not be used either, so code has to check lock first.
    if (lock && recordedLevel() >= item.lockLevel)
        std::exchange(item.lock, nullptr)->removeFromParent();
    else if (auto* label = QMGet::need<Label>("Num", lock))
        label->setText(to1Number(item.lockLevel));
    m_items.push_back(item);
    return true;
}

void DressLayer::initZone(const char* name, Role::DressType slot)
{
    KSLayer* zone = QMGet::child<KSLayer>(name, "roleLayer", m_layout);
    Node* mark = QMGet::need("pos", zone);
    const auto arrow = TipArrowSprite::create(GameUtil::ArrowPicture, {}, 0, 1);
    // A zone without its mark or arrow is left out. Its items can then be picked up, but findZone
    // gives null and they go back.
    if (!mark || !arrow)
        return;

    // The holder carries the mark's place and angle, so the arrow can play its animation in its
    // own coordinates.
    const auto holder = KSSprite::create();
    holder->setPosition(mark->getPosition());
    holder->setRotation(mark->getRotation());
    holder->addChild(arrow);
    zone->addChild(holder);
    mark->removeFromParent();
    m_zones.push_back({zone, arrow, slot});
}

void DressLayer::onEnterTransitionFinished()
{
    KSLayer::onEnterTransitionFinished();
    intro();
    Common::sound.play("P021:tech_dress");
}

void DressLayer::intro()
{
    followTimeline(m_layout->playAnimationOnly("Intro"), [this] {
        m_pet->setShadowVisible(true);
        KSActionTimeline* slideIn = m_layout->playAnimationOnly("barIn");
        // Moves the slide-in to the corner that can be seen, as the layout's frames are made for
        // the design size.
        if (slideIn)
            slideIn->setPositionFrameOffset(getWardrobeOffset());
        followTimeline(slideIn, [this] { introFinish(); });
        Common::sound.play("P007:001");
    });
}

void DressLayer::introFinish()
{
    // Touch is registered at the very end of the intro, after any locks have burst, so nothing can
    // be picked up before.
    if (recordedLevel() >= m_petLevel)
        registerTouch();
    else
        runActionDelay(PauseBeforeUnlock, [this] { unLockLevelAction(); });
}

void DressLayer::unLockLevelAction()
{
    for (Item& item : m_items) {
        if (!item.lock || item.lockLevel > m_petLevel)
            continue;

        KSUtils::playParticle("particles/star.plist", item.layer, item.lock->getZOrder() + 1, true, false,
                              item.layer->getContentSize().center());
        Common::sound.play("Common:getfree");
        // The pointer is cleared at once, though the node lives on until its animation removes it.
        // registerTouch then treats the item as free.
        std::exchange(item.lock, nullptr)
            ->runAction(sequence(spawn(scaleTo(UnlockSeconds, 0), fadeOut(UnlockSeconds)), removeSelf()));
    }
    // Keeps the same locks from bursting again on the next visit. Other pets' entries stay as they
    // are.
    recordedLevel() = m_petLevel;
    // Longer than the 0.2 seconds of the burst, so the locks are gone when touch begins.
    runActionDelay(PauseAfterUnlock, [this] { registerTouch(); });
}

}  // namespace tavro
