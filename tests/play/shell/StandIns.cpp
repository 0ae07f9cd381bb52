/*
 * Builds two screens on one base that lays out named controls, each of which runs a callback when
 * clicked. The callbacks call the shell's own functions for loading, surveys, finishing a game and
 * the next button. Both screens register with the loader during static initialisation, before a
 * test begins.
 */
#include "app/Loading.h"
#include "app/scenes/PBase.h"
#include "engine/scene/View.h"
#include "framework/dialogs/TRPlayerSurvey.h"
#include "toolkit/nodes/KSSprite.h"

#include <algorithm>

// Two bare screens take the places of the map and of game 3, so that these tests see the shell alone.

namespace tavro {
namespace {

class StandIn : public PBase {
protected:
    void addControl(const std::string& name, std::function<void()> onClick)
    {
        const auto control = KSSprite::create("game/finish/heart.png");
        control->setName(name);
        // Controls go from left to right, 130 apart, in the order they are added: the first is at
        // -260 and the fifth at +260, so five make a row centred in the window.
        control->setPosition(getWindowSize().center() + Vec2(130 * m_controls++ - 260, -300));
        control->setOnClick([onClick = std::move(onClick)](Node*, KSTouchEvent*) { onClick(); });
        addChild(control, LayoutZOrder);
    }

private:
    int m_controls = 0;
};

class Map final : public StandIn {
public:
    GameNumber getGameNumber() const override { return GameNumber::MainMap; }

    bool init() override
    {
        PBase::init();
        // Covering the whole window, so that pictures of the menu and its dialogs show no margins.
        const auto backdrop = Sprite::create("launch/start.png");
        const Rect window = View::instance().getVisibleRect();
        const Size drawn = backdrop->getContentSize();
        // The larger of the two ratios fills the window in both directions and lets the rest of
        // the picture run over the edge.
        backdrop->setScale(std::max(window.width / drawn.width, window.height / drawn.height));
        backdrop->setPosition(window.center());
        addChild(backdrop, LayoutZOrder);

        addControl("play", [] { Loading::gotoScene(GameNumber::SurfRace); });
        addControl("survey", [this] {
            TRPlayerSurvey::showAgeDialogKids([this] { TRPlayerSurvey::showGenderDialog({}, this, InterfaceZOrder); },
                                              this, InterfaceZOrder);
        });
        return true;
    }
};

class MiniGame final : public StandIn {
public:
    GameNumber getGameNumber() const override { return GameNumber::SurfRace; }

    bool init() override
    {
        PBase::init();
        // The button has to be there before offer and withdraw can act on it.
        addNextBtn(false);
        addControl("win", [this] { gameFinish(getGameNumber(), 3, 0); });
        addControl("scrape", [this] { gameFinish(getGameNumber(), 1, 0); });
        addControl("lose", [this] { gameFinish(getGameNumber(), 0, 0); });
        addControl("offer", [this] { enableNextBtn(true); });
        addControl("withdraw", [this] { disableNextBtn(true, false); });
        return true;
    }
};

// The first registration of a number wins.
[[gnu::init_priority(101)]] const PLoader MapLoader(GameNumber::MainMap, PBase::build<Map>, nullptr);
// Static objects with priority 101 are built before those without a priority, whichever source
// file they stand in, so these two register before an ordinary loader.
[[gnu::init_priority(101)]] const PLoader GameLoader(GameNumber::SurfRace, PBase::build<MiniGame>, nullptr);

}  // namespace
}  // namespace tavro
