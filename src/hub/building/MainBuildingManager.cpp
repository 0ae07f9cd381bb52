/*
 * Runs the building's window and the growth of its pieces. init measures the window while it is at
 * full scale, then hides it and builds the pieces. A raise is a chain of callbacks: the window
 * opens, each point moves the bar and is then saved, and a point that makes a level closes the
 * window, wipes the new looks in and reopens the window if points are left. The chain ends by
 * sending the gift car off. m_row, m_pointsToAdd and m_levelUpStep carry its state from one
 * callback to the next.
 */
#include "hub/building/MainBuildingManager.h"

#include "data/config/ConfigDataTemplate.h"
#include "data/progress/BigRoomLevelUpData.h"
#include "data/progress/DataUtil.h"
#include "data/progress/GiftData.h"
#include "data/tables/BuildingTables.h"
#include "engine/core/Log.h"
#include "helpers/PressFeedback.h"
#include "helpers/QMGet.h"
#include "hub/building/MainBuildNode.h"
#include "hub/map/MainSendGiftManager.h"
#include "hub/map/P032Sound.h"
#include "services/UtilSound.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace tavro {

namespace {

// Counted from 1, like the D_ nodes of the layout.
constexpr int OverhangingPiece = 12;

constexpr float WindowSeconds = 0.5f;
constexpr float PauseBeforeWindow = 0.5f;
constexpr float SecondsPerPoint = 0.5f;
constexpr float PauseBeforeGrowth = 0.8f;
constexpr float GrowthSeconds = 2;

constexpr const char* CountingSound = "Common:018";
constexpr const char* GrowingSound = "Effect:009";

BigRoomLevelUpData& points()
{
    return *BigRoomLevelUpData::getInstance();
}

/// The look of each piece at a level of the building, or at the highest one.
std::vector<int> readLooks(int level)
{
    using Table = ConfigDataTemplate<MainBuildLvUp>;
    // The rows are numbered from L000 without gaps. With four rows the highest is L003, and a
    // request for level 5 gets L003 too, so looking two levels ahead works at the top.
    const int highest = static_cast<int>(Table::mapdata().size()) - 1;
    std::vector<std::string> fields;
    KSUtils::split(Table::Tem(formatText("L%03d", std::min(level, highest)))->levels, ":", fields);

    std::vector<int> looks;
    looks.reserve(fields.size());
    for (const std::string& field : fields)
        looks.push_back(std::atoi(field.c_str()));
    return looks;
}

Rect boxOnMap(const Node& node)
{
    return node.getNodeToWorld().apply(Rect({}, node.getContentSize()));
}

/// The scale, from a half up to 1, at which `window`, which lies on the map at scale 1 and grows from `middle`, stays
/// inside `visible` and clear of `button`. The screens are drawn for a wide shape, and a narrower one leaves less room
/// beside the window.
float fitWindow(const Rect& window, Vec2 middle, const Rect& visible, const Rect& button)
{
    constexpr float Gap = 8;
    // Smaller, the rows could no longer be read; the window then covers the button rather than vanish.
    constexpr float Smallest = 0.5f;
    // How far the window reaches from its middle at scale 1. The middle must lie strictly inside
    // the window, as these four are divisors below.
    const float rightward = window.right() - middle.x;
    const float leftward = middle.x - window.left();
    const float upward = window.top() - middle.y;
    const float downward = middle.y - window.bottom();
    // Room divided by reach is the scale at which that edge touches the limit. With a reach of 400
    // and 300 of room, it is 0.75. All four edges must stay inside, so the smallest counts.
    const float inside = std::min({(visible.right() - middle.x) / rightward, (middle.x - visible.left()) / leftward,
                                   (visible.top() - middle.y) / upward, (middle.y - visible.bottom()) / downward});
    // The window may pass the button on any side.
    const float clear =
        std::max({(button.left() - Gap - middle.x) / rightward, (middle.x - button.right() - Gap) / leftward,
                  (button.bottom() - Gap - middle.y) / upward, (middle.y - button.top() - Gap) / downward});
    return std::clamp(std::min(inside, clear), Smallest, 1.0f);
}

}  // namespace

bool MainBuildingManager::init()
{
    m_window = layout().getSubLayer("lv_window");
    auto* icon = QMGet::child<KSBase>("icon", "buildUI", &layout());
    KSBase* back = KSBase::convertToKSBase(QMGet::need("back", m_window));
    if (!icon || !back)
        return false;

    // Both buttons share one handler: the icon opens and closes the window, while the back button
    // can only close it. The map is asked again on lifting, as it may have become busy since the
    // press.
    for (KSBase* button : {icon, back}) {
        const auto onLift = [this, mayOpen = button == icon](bool clicked) {
            if (clicked && isMapIdle())
                onLvButtonClicked(mayOpen);
        };
        PressFeedback::install(
            *button, [] { P032Sound::cue(UtilSoundKey::m_button); }, onLift, [this] { return isMapIdle(); });
    }

    // The rows cannot be measured at scale 0.
    m_window->setScale(1);
    initRows();
    const Rect visible = map().getVisibleRect();
    // The window has to be in its final place before its parts are measured, since their boxes are
    // in world coordinates.
    m_window->setPositionWorld(visible.center());
    m_window->saveCurrentPosition();
    std::optional<Rect> parts;
    // Joins the boxes of the children to get the area the window really covers. A window without
    // children opens at scale 1.
    for (const auto& part : m_window->getChildren())
        parts = parts ? parts->unitedWith(boxOnMap(*part)) : boxOnMap(*part);
    m_openScale = parts ? fitWindow(*parts, visible.center(), visible, boxOnMap(*icon->nodeInstance())) : 1;
    // The closed state, from which openWindow starts its scaling and fading. It must come after
    // the measuring above.
    m_window->setScale(0);
    m_window->setOpacity(0);
    m_window->setVisible(false);
    initPieces();
    return true;
}

// Fills m_rows once. getMainBuildUi hands out pointers into this vector, and m_row keeps one, so
// no row may be added later.
void MainBuildingManager::initRows()
{
    for (int house = GameUtil::HouseMin; house <= GameUtil::HouseMax; ++house) {
        if (Node* layer = QMGet::need(formatText("pet_%02d", house), m_window)) {
            const auto [level, fraction] = points().getOneHouseLevelInfo(house);
            MainBuildUi& row = m_rows.emplace_back(house, *layer);
            // Without animation, this sets the level that later calls compare with, so boxes
            // earned earlier do not burst again.
            row.setLevel(level, false);
            row.setPer(fraction);
        }
    }
}

void MainBuildingManager::preloadPieces()
{
    const int level = points().getBigRoomLevel();
    // The same three levels that initPieces gives to the pieces.
    for (int coming = level; coming <= level + 2; ++coming) {
        const std::vector<int> looks = readLooks(coming);
        for (std::size_t index = 0; index < looks.size(); ++index)
            BuildNodeStruct::preloadLook(static_cast<int>(index) + 1, looks[index]);
    }
}

void MainBuildingManager::initPieces()
{
    const int level = points().getBigRoomLevel();
    const std::vector<int> now = readLooks(level), next = readLooks(level + 1), afterNext = readLooks(level + 2);
    const Node* scaleLayer = layout().getSubNode("scaleLayer");
    Node* particles = layout().getSubLayer("lizi");

    for (std::size_t index = 0; index < now.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        Node* place = QMGet::need(formatText("D_%d", number), scaleLayer);
        // Three looks cover two level-ups, and one raise adds at most two points. The rows are
        // read side by side, so the later levels need at least as many looks as the present one.
        if (const auto piece =
                MainBuildNode::create(number, place, particles, {now[index], next[index], afterNext[index]}))
            m_pieces.push_back(piece);
        else
            reportMiss("%d create the main build node faild ", number);
    }
}

MainBuildUi* MainBuildingManager::getMainBuildUi(int house)
{
    const auto found = std::ranges::find(m_rows, house, &MainBuildUi::getIndex);
    return found == m_rows.end() ? nullptr : &*found;
}

void MainBuildingManager::scaleVisibleNode(bool visible)
{
    if (const auto found = std::ranges::find(m_pieces, OverhangingPiece, &MainBuildNode::getIndex);
        found != m_pieces.end())
        (*found)->setVisible(visible);
}

// The window

bool MainBuildingManager::isMapIdle() const
{
    return map().isRoomTouchEnable() && map().getTouchOn() && !map().hasBigRoom();
}

void MainBuildingManager::onLvButtonClicked(bool mayOpen)
{
    // A tap during the opening or closing changes nothing.
    if (m_windowState == Window::Open)
        closeWindow();
    else if (m_windowState == Window::Closed && mayOpen)
        openWindow(0);
}

bool MainBuildingManager::doTouchRoomCloseWindow()
{
    // closeWindow sets the state to Closing at once, so the tap counts as used from the first
    // moment until the window is gone.
    if (m_windowState == Window::Opening || m_windowState == Window::Open)
        closeWindow();
    return m_windowState != Window::Closed;
}

void MainBuildingManager::openWindow(float wait, Callback onOpen)
{
    // Only the part of the way that is left takes time: 0.5 seconds from scale 0, and 0.25 from
    // half the open scale.
    const float seconds = (1 - m_window->getScale() / m_openScale) * WindowSeconds;
    m_windowState = Window::Opening;
    // This also drops the callback of an unfinished move, which then does not run.
    m_window->stopAllActions();
    // The state turns to Open before onOpen runs, because beginRaise may close the window again
    // straight away.
    m_window->runAction(sequence(delay(wait), show(), call([] { Common::sound.play(UtilSoundKey::m_popup); }),
                                 spawn(easeSineOut(scaleTo(seconds, m_openScale)), fadeIn(seconds)),
                                 call([this] { m_windowState = Window::Open; }), call(std::move(onOpen))));
}

void MainBuildingManager::closeWindow(Callback onClosed)
{
    const float seconds = m_window->getScale() / m_openScale * WindowSeconds;
    m_windowState = Window::Closing;
    m_window->stopAllActions();
    m_window->runAction(sequence(spawn(easeSineIn(scaleTo(seconds, 0)), fadeOut(seconds)), hide(),
                                 call([this] { m_windowState = Window::Closed; }), call(std::move(onClosed))));
    Common::sound.play(UtilSoundKey::m_close);
}

// Raising a house

void MainBuildingManager::increaseAction()
{
    openWindow(PauseBeforeWindow, [this] { beginRaise(); });
}

void MainBuildingManager::beginRaise()
{
    const int house = GameUtil::getInstance()->getGamePersonTag();
    const int earned = DataUtil::isUsefulGiftTypeNumber(GiftData::getInstance()->getGiftType(house)) ? 2 : 1;
    // The cap keeps the house at its maximum: if two points were earned and one is missing, one is
    // added.
    const int missing = BigRoomLevelUpData::getOneHouseMaxNumber() - points().getOneHouseNumber(house);
    m_row = getMainBuildUi(house);
    // Without a row there is nothing to count, and addNextPoint goes straight to closing the
    // window and sending the car. It returns before it touches m_row.
    m_pointsToAdd = m_row ? std::min(earned, missing) : 0;
    addNextPoint();
}

void MainBuildingManager::addNextPoint()
{
    if (m_pointsToAdd <= 0) {
        Common::sound.stop(CountingSound);
        closeWindow([this] { map().doSendGiftManager()->driveOut(); });
        return;
    }

    // Counted down before the point is shown, so that onBuildingGrown sees just the points still
    // to come.
    --m_pointsToAdd;
    UtilSound::play(CountingSound, true);
    // The point is saved after the tween, so the bar runs from the old number to the old number
    // plus one. With 4 of 10 points, halfway through it stands at 45%.
    const auto moveBar = [this, before = points().getOneHouseNumber(m_row->getIndex())](Node&, float progress) {
        m_row->setPer((static_cast<float>(before) + progress) /
                      static_cast<float>(BigRoomLevelUpData::getOneHouseMaxNumber()));
    };
    runAction(sequence(tween(SecondsPerPoint, moveBar), call([this] { savePoint(); })));
}

void MainBuildingManager::savePoint()
{
    const int house = m_row->getIndex();
    const int levelBefore = points().getOneHouseLevelInfo(house).level;
    points().addOneHouseNumber(house, 1);
    const int level = points().getOneHouseLevelInfo(house).level;
    // Without a new level the chain goes on with the next point. Otherwise it passes to
    // growBuilding, and any point left waits for onBuildingGrown.
    if (level == levelBefore) {
        addNextPoint();
        return;
    }

    m_row->setLevel(level, true);
    // The pause leaves the bursting box in view before growBuilding closes the window.
    runAction(after(PauseBeforeGrowth, [this] { growBuilding(); }));
    P032Sound::getInstance()->playSpark();
    P032Sound::cue(P032Sound::BuildingGrowing);
}

void MainBuildingManager::growBuilding()
{
    for (MainBuildNode* piece : m_pieces)
        piece->beginLevelUp(m_levelUpStep);

    const auto wipe = [this](Node&, float progress) {
        for (MainBuildNode* piece : m_pieces)
            piece->updateLevelUpPer(m_levelUpStep, progress);
    };
    // The wipe waits until the window is gone, so that it does not cover the building.
    // m_levelUpStep stays the same until the wipe has ended.
    closeWindow([this, wipe] {
        Common::sound.play(GrowingSound);
        runAction(sequence(tween(GrowthSeconds, wipe), call([this] { onBuildingGrown(); })));
    });
}

void MainBuildingManager::onBuildingGrown()
{
    Common::sound.stop(GrowingSound);
    // Raised first, because levelUpFinish takes the step that comes next: after the first level-up
    // it gets 2.
    ++m_levelUpStep;
    for (MainBuildNode* piece : m_pieces)
        piece->levelUpFinish(m_levelUpStep);

    // The window is already closed here, so with no points left the car is sent directly rather
    // than through addNextPoint, which would close it again.
    if (m_pointsToAdd > 0)
        openWindow(PauseBeforeWindow, [this] { addNextPoint(); });
    else
        map().doSendGiftManager()->driveOut();
}

}  // namespace tavro
