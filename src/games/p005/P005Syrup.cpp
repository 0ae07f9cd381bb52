// The fourth step: nozzles spray marks of syrup on the cream. A spot's user object is its mark, and its tag the nozzle
// that made it.

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "games/p005/DrinkRules.h"
#include "games/p005/P005.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro::p005 {
namespace {

// Serves as the time of the dip, of the way back and between two marks, so a nozzle held for a
// second leaves about five.
constexpr float SpraySeconds = 0.2f;
/// How much of the way to its spray point a pressed nozzle goes.
constexpr float Dip = 0.3f;
constexpr int MarkShapes = 3;
// Counts different nozzles, not sprays: two nozzles used many times earn nothing.
constexpr int NozzlesForStar = 3;
// A nozzle's user tag
constexpr float Unused = 0;
constexpr float Used = 1;

// The list must not be empty; both callers see to that.
Node& pickFrom(const std::vector<Node*>& spots)
{
    return *spots[static_cast<std::size_t>(KSUtils::randomInt(static_cast<int>(spots.size())))];
}

template <class Predicate>
std::vector<Node*> childrenWhere(const Node& parent, Predicate holds)
{
    std::vector<Node*> found;
    for (const auto& child : parent.getChildren()) {
        if (holds(*child))
            found.push_back(child);
    }
    return found;
}

}  // namespace

std::vector<KSBase*> P005::step4_nozzles() const
{
    return getSceneJson()->getSubLayer("z")->getToolkitChildren();
}

void P005::step4_init()
{
    m_syrupLayer->setVisible(true);
    m_syrupLayer->setEnabled(false, true);
    setWaterPercent(FullLevel);

    int number = 0;
    for (KSBase* base : step4_nozzles()) {
        // A child of another type makes this cast throw std::bad_cast.
        auto& nozzle = dynamic_cast<KSSprite&>(*base);
        // The number from 1 picks both the jet's particles and the pictures of the marks.
        nozzle.setTag(++number);
        nozzle.setUserTag(Unused);
        nozzle.noClickMoveEffect();
        nozzle.setClickAble(true);
        nozzle.setOnTouchAble([this, &nozzle](Node*, KSTouchEvent*) { return step4_nozzle_onTouchAble(nozzle); });
        nozzle.setOnTouchEnded([this, &nozzle](Node*, KSTouchEvent*) { step4_nozzle_onTouchEnded(nozzle); });
    }
    m_syrupSpots = m_creamPicture->getChildByName("tx");
    // Every spot is free at first. The cream is then cleared, which removes what an earlier round
    // has put on it.
    m_freeSpots = childrenWhere(*m_syrupSpots, [](const Node&) { return true; });
    m_creamTop->removeAllChildren();
}

void P005::step4_begin()
{
    play("nozzle01", [this] {
        playSound("P005:tech_bits");
        m_syrupLayer->setEnabled(true, true);
        // Saved only when the nozzles have slid in. The dip starts from this position and a
        // released nozzle returns to it, so saving it earlier would record a place along the way.
        for (KSBase* nozzle : step4_nozzles())
            nozzle->saveCurrentPosition();
    });
}

bool P005::step4_nozzle_onTouchAble(KSSprite& nozzle)
{
    const Node& sprayPoint = *nozzle.getChildByName("n");
    m_syrupJet =
        playParticleAt(formatText("particles/tx%02d.plist", nozzle.getTag()), &nozzle, -1, sprayPoint.getPosition());
    // The dip covers three tenths of the way: from a saved x of 100 towards a spray point at 200,
    // it ends at 130.
    const Vec2 dipped = mix(nozzle.getSavedPosition(), nozzle.getPositionFromNode(&sprayPoint), Dip);
    nozzle.stopAllActions();
    nozzle.runAction(sequence(moveTo(SpraySeconds, dipped), call([this, &nozzle] { step4_nozzle_response(nozzle); })));
    playSound("P005:sugerjet");
    return true;
}

void P005::step4_nozzle_onTouchEnded(KSSprite& nozzle)
{
    // This also breaks the chain of delayed sprays that step4_nozzle_response keeps up. A press
    // shorter than the dip ends before the first response and leaves no mark.
    nozzle.stopAllActions();
    nozzle.restoreSavedPosition(SpraySeconds);
    if (m_syrupJet)
        m_syrupJet->stop();
    stopSound("P005:sugerjet");
}

// Makes one mark and then arranges its own next call, so the nozzle goes on spraying until the
// touch ends.
void P005::step4_nozzle_response(KSSprite& nozzle)
{
    nozzle.setUserTag(Used);
    if (m_freeSpots.empty()) {
        // The mark that fills the last spot does not enable the button yet; the one after it does.
        enableNextBtn(true);
        step4_replaceMark(nozzle.getTag());
    } else {
        step4_markFreeSpot(nozzle.getTag());
    }
    nozzle.runActionDelay(SpraySeconds, [this, &nozzle] { step4_nozzle_response(nozzle); });
}

void P005::step4_markFreeSpot(int nozzle)
{
    Node& spot = pickFrom(m_freeSpots);
    // Taken off the list at once, so no spot is filled twice here and the celebration comes just
    // once, with the last one.
    std::erase(m_freeSpots, &spot);
    step4_nozzlePosNodCreateNozzleByTag(spot, nozzle);
    if (m_freeSpots.empty())
        celebrate("Effect:007", m_creamTop);
}

// Spots marked by other nozzles are preferred, so that the new colour shows. When all marks are
// this nozzle's own, the choice falls on spots of scale 1, and without any of these nothing
// changes.
void P005::step4_replaceMark(int nozzle)
{
    auto spots = childrenWhere(*m_syrupSpots, [nozzle](const Node& spot) { return spot.getTag() != nozzle; });
    if (spots.empty())
        spots = childrenWhere(*m_syrupSpots, [](const Node& spot) { return spot.getScale() == 1; });
    if (spots.empty())
        return;

    Node& spot = pickFrom(spots);
    // Every spot has a mark by now, as this runs only when m_freeSpots is empty. The old mark must
    // go before the call below overwrites the link to it.
    static_cast<Node*>(spot.getUserObject())->removeFromParent();
    step4_nozzlePosNodCreateNozzleByTag(spot, nozzle);
}

void P005::step4_nozzlePosNodCreateNozzleByTag(Node& spot, int nozzle)
{
    // randomInt excludes its bound, as pickFrom relies on too, so the shapes run from 1 to 3.
    const int shape = KSUtils::randomInt(MarkShapes) + 1;
    const auto mark = Sprite::create(formatText("game/P005_icedrink/nozzle/nozzle_%02d_%d.png", nozzle, shape));
    mark->setPosition(m_syrupSpots->getBoundingBox().origin() + spot.getPosition());
    mark->setRotation(static_cast<float>(KSUtils::randomInt(360)));
    mark->setScale(0);
    mark->runAction(scaleTo(0.3f, 1));
    m_creamTop->addChild(mark);
    // The link lets step4_replaceMark find the mark later, and the tag tells it which nozzle made
    // it.
    spot.setUserObject(mark);
    spot.setTag(nozzle);
}

void P005::step4_next()
{
    m_syrupLayer->setEnabled(false, true);
    // The next shelf is shown while the scene still travels, before its own step begins.
    m_decorations.layer->setVisible(true);
    if (m_plate03)
        m_plate03->setVisible(true);
    playSound("P005:009", 0.6f);
    play("nozzle02");
    play("bg05", [this] { runActionDelay(1, [this] { gotoStep(DecorationStep); }); });
}

void P005::step4_end()
{
    m_syrupLayer->setVisible(false);
    // The user tags are floats, but comparing them exactly works, since only 0 and 1 are ever
    // assigned in this step.
    if (std::ranges::count(step4_nozzles(), Used, &KSBase::getUserTag) >= NozzlesForStar)
        ++m_score;
}

}  // namespace tavro::p005
