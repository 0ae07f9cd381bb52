// How the surf race builds its scenery, its racers and their lanes.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ParallaxNode.h"
#include "games/p003/CollideBase.h"
#include "games/p003/PetMain.h"
#include "helpers/QMGet.h"
#include "toolkit/layout/KSLayerJsonPreload.h"

namespace tavro {

using namespace p003;

namespace {

constexpr const char* LayoutFile = "game/json/P003_surf.json";
constexpr int EmptiedLayoutZOrder = 10;

/// From the water of the lanes to the sky.
constexpr std::array ScrollRatios{1.f, 0.25f, 0.15f, 0.05f};
// This and EntryPlaces are indexed by lane, the player's first.
constexpr std::array<float, LaneCount> LaneHeights{255, 183, 53};
constexpr std::array<Vec2, LaneCount> EntryPlaces{{{-138, 319}, {-296, 188}, {-218, 58}}};
constexpr int SegmentCount = 4;
constexpr int VariantCount = 3;

/// A racer rides in front of its own obstacles, and behind those of the next lane.
constexpr int getLaneZOrder(int lane)
{
    // Lane 0's obstacles get 1 and lane 1's get 3. addRacers adds one more for the racer, so lane
    // 0's racer at 2 lies between them.
    return 2 * lane + 1;
}

}  // namespace

void P003::asyncLoadSceneResource()
{
    KSLayerJsonPreload::getInstance()->asyncPreload(LayoutFile);
}

bool P003::init()
{
    if (!NVPBaseExtension::init() || !initSceneJson(LayoutFile))
        return false;

    const auto race = Node::create();
    race->setName("race");
    addChild(race);
    m_race = race;
    // What is left of the layout is drawn over the race but under the lesson's veil, which has 20.
    getSceneJson()->setZOrder(EmptiedLayoutZOrder);

    const auto scenery = addScenery();
    moveProgressBarToTop();
    // The racers have to exist before the lanes are filled: addLane hands each lane to m_player,
    // and every obstacle keeps a reference to its owner.
    if (!addRacers(*scenery))
        return false;

    fillPlayerLane();
    for (int lane = 1; lane < LaneCount; ++lane)
        fillRivalLane(lane);
    if (Node* whales = getSceneJson()->getSubNode("whaleLayer"))
        m_player->watchWhales(*whales);
    // Comes after addRacers because the lesson sets its callback on m_player.
    if (s_firstPlay)
        offerLesson();
    return true;
}

RefPtr<ParallaxNode> P003::addScenery()
{
    auto scenery = ParallaxNode::create();
    // Counts down so that the farthest layer is added first. Number 4 scrolls at 0.05 of the full
    // speed and number 1 at 1. A layer that the layout lacks is left out.
    for (int number = std::ssize(ScrollRatios); number >= 1; --number) {
        if (Node* layer = getSceneJson()->getSubNode(formatText("scene%02d", number)))
            scenery->addLayer(layer, layer->getZOrder(), {ScrollRatios[number - 1], 0});
    }
    m_race->addChild(scenery);
    return scenery;
}

void P003::moveProgressBarToTop()
{
    m_progressBar = getSceneJson()->getSubNode("barLayer");
    if (!m_progressBar)
        return;
    // On a wide screen it stays in the middle, with the layout.
    const Vec2 place = m_progressBar->getWorldPosition();
    // The new parent changes what a position is relative to, so the place on screen is read before
    // the move and set again after it.
    getTopLayer()->addChild(m_progressBar);
    m_progressBar->setPosition(place);
}

bool P003::addRacers(ParallaxNode& scenery)
{
    // The child's own pet is passed in along with the random source, and the two results take
    // lanes 1 and 2.
    const auto [firstRival, secondRival] = chooseRivals(getPet(), Random::game());
    const std::array pets{getPet(), firstRival, secondRival};
    const auto player = PetMain::create(getPet(), scenery);
    const std::array<RefPtr<PetNPC>, LaneCount> racers{player, PetNPC::create(firstRival), PetNPC::create(secondRival)};
    // A racer that could not be made fails init as a whole, before any racer has been added, so
    // later code can use all three without testing.
    if (!racers[0] || !racers[1] || !racers[2])
        return false;

    const int type = Random::game().below(2);
    // The draw is 0 or 1 and the other rival gets the remaining value, so the two never share a
    // type. A draw of 1 gives 1 and 0.
    racers[1]->setSpeedRatioType(type);
    racers[2]->setSpeedRatioType(1 - type);

    for (int lane = 0; lane < LaneCount; ++lane) {
        // The bar only shows the race; without a sign the pet races on unmarked.
        const std::string sign = formatText("sign_%02d", lane + 1);
        if (Node* icon = getSceneJson()->getSubNode(sign)) {
            if (auto* picture = QMGet::child<Sprite>("pic", sign, getSceneJson()))
                picture->setTextureFile(formatText("game/P003_surf/progressbar/pet%02d.png", pets[lane]));
            racers[lane]->setProgressIcon(*icon);
        }
        racers[lane]->setPosition(EntryPlaces[lane]);
        // The lane number becomes the tag, which startGame reads to stagger the start.
        m_race->addChild(racers[lane], getLaneZOrder(lane) + 1, lane);
        // Pushed in lane order, because fillRivalLane looks up its racer by lane. The scene tree
        // owns the racers; this list holds plain pointers.
        m_racers.push_back(racers[lane]);
    }
    m_player = player;
    return true;
}

Node& P003::addLane(int lane)
{
    const auto node = Node::create();
    node->setName(formatText("lane%d", lane));
    node->setPositionY(LaneHeights[lane]);
    m_race->addChild(node, getLaneZOrder(lane));
    // Uses m_player, which is null until addRacers has succeeded.
    m_player->addLane(*node);
    return *node;
}

void P003::fillPlayerLane()
{
    Node& lane = addLane(0);
    for (int segment = 1; segment <= SegmentCount; ++segment) {
        // The draw is 0 to 2, so the variant is 1 to 3. Segment 2 with variant 3 reads the markers
        // under "ob_pos_1_02_03".
        const int variant = 1 + Random::game().below(VariantCount);
        const Node* markers = getSceneJson()->getSubNode(formatText("ob_pos_1_%02d_%02d", segment, variant));
        // A segment without markers stays empty and the rest of the course is still built.
        if (!markers)
            continue;
        for (const auto& marker : markers->getChildren()) {
            if (const auto obstacle = CollideBase::create(marker->getName(), *m_player)) {
                // The marker's position is taken over unchanged as a position within the lane.
                obstacle->setPosition(marker->getPosition());
                lane.addChild(obstacle);
            }
        }
    }
    getSceneJson()->removeSubNode("roleLayer");
}

void P003::fillRivalLane(int lane)
{
    Node& node = addLane(lane);
    for (const auto [x, percent] : planRivalLane(lane, Random::game())) {
        // The one planned percentage serves as both the buoy's and the shark's.
        if (const auto obstacle = CollideBase::create(percent, percent, *m_racers[lane])) {
            // Only x is set, so the obstacle floats at the height that addLane gave the lane.
            obstacle->setPositionX(x);
            node.addChild(obstacle);
        }
    }
}

}  // namespace tavro
