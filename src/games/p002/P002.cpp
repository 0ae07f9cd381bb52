/*
 * Runs the bath as a row of step nodes that share one scene, its layout, the pet and the star
 * count. init checks the layout's parts before the steps are made, so that they can use those
 * parts without checks of their own. A step that ends through flashToNextStep has its successor
 * set up behind the black and begun when the flash is over.
 */
#include "games/p002/P002.h"

#include "games/p002/DressStep.h"
#include "games/p002/FingerHint.h"
#include "games/p002/PhotoStep.h"
#include "games/p002/poster/PosterStep.h"
#include "games/p002/poster/StickerList.h"
#include "games/p002/washing/BrushStep.h"
#include "games/p002/washing/CombStep.h"
#include "games/p002/washing/OilStep.h"
#include "games/p002/washing/ShampooStep.h"
#include "games/p002/washing/ShowerStep.h"
#include "helpers/QMGet.h"
#include "pet/Role.h"
#include "toolkit/layout/KSActionTimeline.h"
#include "toolkit/layout/KSLayerJsonPreload.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>
#include <array>

namespace tavro::p002 {

namespace {

constexpr const char* LayoutFile = "game/json/P002_model.json";
constexpr float TubScale = 0.95f;
constexpr Color3 DullFur{240, 240, 240};
constexpr float FlashSeconds = 0.8f;
constexpr int MostStars = 3;

const PLoader Loader(GameNumber::Bath, P002::createSceneNode, P002::asyncLoadSceneResource);

}  // namespace

// Defined here, where Step is a complete type, because destroying the vector of steps needs one.
P002::P002() = default;
P002::~P002() = default;

void P002::asyncLoadSceneResource()
{
    KSLayerJsonPreload::getInstance()->asyncPreload(LayoutFile);
}

bool P002::init()
{
    // The order matters: the layout has to be loaded before the checks that read it. The first
    // failure ends the chain, so no steps are made for an incomplete layout.
    if (!NVPBaseExtension::init() || !initSceneJson(LayoutFile) || !hasTools() ||
        !PhotoStep::hasParts(*getSceneJson()) || !hasPosterParts() || !putPetInTub() || !createTipFinger())
        return false;

    // All of them were found above.
    for (const char* name : {"bubblelayer", "game02", "game03", "ui_layer", "game04"})
        getSceneJson()->getSubNode(name)->setVisible(false);
    // The tools have children of this name too.
    getSceneJson()->getChildByName("p")->setVisible(false);
    addNextBtn(false);
    createSteps();
    return true;
}

bool P002::putPetInTub()
{
    m_bathPet = Role::create(getPet(), false);
    if (!m_bathPet)
        return false;

    Node* tub = getSceneJson()->getSubNode("crablayer");
    Node* placeholder = QMGet::need("crab", tub);
    if (!placeholder)
        return false;
    // The placeholder lends its anchor, position and z-order, which are read before it is removed.
    m_bathPet->setAnchor(placeholder->getAnchor());
    m_bathPet->setPosition(placeholder->getPosition());
    m_bathPet->setColor(DullFur);
    tub->addChild(m_bathPet, placeholder->getZOrder());
    tub->setScale(TubScale);
    placeholder->removeFromParent();
    return true;
}

bool P002::hasTools() const
{
    // Each step is played with its tool, which the finger holds by its grip; those that paint do so at their tip.
    bool whole = true;
    for (const auto& [name, paints] :
         {std::pair{"hair_s", true}, {"xzq", false}, {"comb", false}, {"brush", true}, {"shower", false}}) {
        const KSSprite* tool = getSceneJson()->getSubSprite(name);
        // The &= does not short-circuit, so the remaining tools are looked up even after one has
        // failed, while the && keeps a missing tool from being searched for its points.
        whole &= tool && QMGet::need("offset", tool) && (!paints || QMGet::need("p", tool));
    }
    // The shampoo's foam is spread on the pet and the shower rinses it off.
    return whole && getSceneJson()->getSubLayer("bubblelayer");
}

bool P002::hasPosterParts() const
{
    const KSLayerJson* layout = getSceneJson();
    const auto hasList = [layout](StickerKind kind) { return StickerList::hasParts(kind, *layout); };
    return QMGet::child("bg", "vh_bg", layout) && layout->getSubLayer("game03") && layout->getSubLayer("ui_layer") &&
           layout->getSubSprite("cx") &&
           std::ranges::all_of(std::array{StickerKind::Background, StickerKind::Title, StickerKind::Ornament},
                               hasList) &&
           QMGet::need("p", layout) && layout->getSubNode("game04") && layout->getSubSkeleton("sign");
}

void P002::createSteps()
{
    const auto oil = makeRef<OilStep>(*this);
    const auto photo = makeRef<PhotoStep>(*this);
    // The place in this list is the step's number, from 1 for the brush to 8 for the poster. The
    // shampoo step refers to the oil step and the poster step to the photo step, so those two are
    // made beforehand.
    m_steps = {makeRef<BrushStep>(*this),
               oil,
               makeRef<ShampooStep>(*this, *oil),
               makeRef<ShowerStep>(*this),
               makeRef<CombStep>(*this),
               makeRef<DressStep>(*this),
               photo,
               makeRef<PosterStep>(*this, *photo)};
    for (const auto& step : m_steps)
        addChild(step);
}

Step& P002::getStep(int number) const
{
    // Step 1 is at index 0. A number of 0 or above 8 throws, as the cast turns -1 into a huge
    // index.
    return *m_steps.at(static_cast<std::size_t>(number - 1));
}

void P002::stepInit(int step)
{
    getStep(step).setUp();
}

void P002::stepBegin(int step)
{
    NVPBaseExtension::stepBegin(step);
    getStep(step).begin();
}

void P002::stepEnd(int step)
{
    getStep(step).end();
}

void P002::startNextStep()
{
    const int next = getCurrentStep() + 1;
    stepInit(next);
    stepBegin(next);
}

void P002::flashToNextStep(std::function<void()> onCovered)
{
    // Worked out once, so that the set-up and the beginning concern the same step even if the
    // current number changes in between.
    const int next = getCurrentStep() + 1;
    const auto changeStage = [this, next, onCovered = std::move(onCovered)] {
        // The old step clears up before the new one sets its own things out.
        onCovered();
        stepInit(next);
    };
    flash(
        changeStage, [this, next] { stepBegin(next); }, FlashSeconds, Color3::Black);
}

void P002::onNextBtnClickedCallback()
{
    // Comes before the step ends, so that a second tap during the flash does not end it again.
    disableNextBtn(true, true);
    endCurrentStep();
}

void P002::playTimeline(const std::string& name, std::function<void()> onLastFrame, Vec2 shift)
{
    // If no timeline is returned for the name, onLastFrame is dropped and will not be called.
    if (KSActionTimeline* timeline = getSceneJson()->playAnimationFramesOnly(name, false))
        timeline->setPositionFrameOffset(shift)->setLastFrameCallback(std::move(onLastFrame));
}

void P002::stopTip()
{
    FingerHint::stop(*getTipFinger());
}

void P002::placeBanner(bool atTop)
{
    KSUtils::hideAds();
    refreshAdBanner(0);
    Common::showAds(atTop);
}

void P002::finishGame()
{
    // Stars start at 1, and the cap holds the result at 3 however many the steps add.
    gameFinish(getGameNumber(), std::min(m_stars, MostStars), 0);
    placeBanner(true);
}

void P002::onExit()
{
    NVPBaseExtension::onExit();
    placeBanner(true);
}

}  // namespace tavro::p002
