/*
 * Combs tufts of hair out of the pet's coat. Each move of the comb tests every unfinished, idle
 * tuft against the square of teeth: while it lies inside, its passes are counted, and the first
 * move that finds it outside again pulls it. The pull plays two animations in turn, and only after
 * them does onTuftSettled() count the stroke. When the last tuft is finished m_done is set, and
 * the step ends as the comb comes home.
 */
#include "games/p002/washing/CombStep.h"

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/drawables/ColorLayer.h"
#include "games/p002/washing/TuftRules.h"
#include "helpers/QMParticle.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro::p002 {

namespace {

constexpr Size TeethSize{80, 80};
constexpr Vec2 TeethPosition{2, 91};
constexpr int StrokesPerTuft = 3;
constexpr int MostPasses = 21;
constexpr int WobbleTrack = 5;
constexpr float CombedTimeScale = 4;
constexpr float ShrinkPerStroke = 0.85f;
constexpr int CurtainZOrder = 12;
constexpr float CurtainSeconds = 0.4f;

// The listener sits on the track entry, so it belongs to this one playback, and a chain is made by
// calling playThen() again inside `next`.
void playThen(KSSkeletonAnimation& tuft, const char* animation, std::function<void()> next)
{
    if (TrackEntry* entry = tuft.playAnimation(animation))
        entry->listeners.onComplete = [next = std::move(next)](auto&&...) { next(); };
}

}  // namespace

void CombStep::setUp()
{
    std::array<int, 3> draws{};
    std::ranges::generate(draws, [] { return KSUtils::randomInt(TuftDrawLimit); });
    for (const int bone : chooseTuftBones(draws[0], draws[1], draws[2]))
        addTuft(bone);

    m_teeth = addHitLayer(TeethSize, TeethPosition);
    m_teeth->setAnchorIgnored(false);
    m_teeth->setAnchor(AnchorCenter);
    // Turning the square against the comb's own tilt, about its middle, keeps it upright, as suits
    // a test against a plain rectangle.
    m_teeth->setRotation(-tool().getRotation());
    offerTool();
}

void CombStep::addTuft(int boneNumber)
{
    const auto tuft = KSSkeletonAnimation::createWithFile("game/skeleton/p002/roan/roan");
    if (!tuft)
        return;

    tuft->setName("roan");
    tuft->setSkin(formatText("animal%02d", scene().getPet()));
    tuft->setVisible(false);
    tuft->playAnimation("aniIdle", true);
    pet().addChild(tuft, 0);
    if (const Bone* bone = pet().getBone(formatText("hairMess%02d", boneNumber))) {
        pet().bindNodeToBone(tuft, bone);
        // Cancels the bone's turn at this moment, so the tuft starts upright.
        tuft->setRotation(-bone->getWorldRotation());
    }
    m_tufts.push_back({.tuft = tuft});
}

void CombStep::begin()
{
    startIdleHint();
    perform("aniThrowwater");
    runAction(after(0.5f, [this] {
        for (const roanState& state : m_tufts)
            state.tuft->setVisible(true);
        playIntro();
    }));
}

void CombStep::onStroke(const KSTouchEvent& event)
{
    const Rect teeth = m_teeth->getSelfRectInWorld();
    for (roanState& state : m_tufts) {
        // A busy tuft is still playing its last pull; taking it again would count strokes that
        // overlap.
        if (state.busy || state.strokes == StrokesPerTuft)
            continue;

        const Vec2 place = state.tuft->getWorldPosition();
        if (teeth.contains(place)) {
            combThrough(state);
        } else if (state.passes > 0) {
            // After a single pass no place has been noted yet, so the finger's own step gives the
            // direction instead.
            const Vec2 from = state.passes == 1 ? Vec2(event.stepX, event.stepY) : state.placeInTeeth;
            pull(state, from - m_teeth->toNodeSpace(place));
        } else {
            state.tuft->stopAnimation(WobbleTrack);
        }
    }
}

// The first pass starts the wobble. A place is noted when the count so far is even and above zero:
// 2, 4 and so on up to 20. The count then stays at 21, which is odd, so the last place noted
// stands however long the comb lingers.
void CombStep::combThrough(roanState& state) const
{
    if (state.passes == 0)
        state.tuft->playAnimation("aniIdle02", true, WobbleTrack);
    else if (state.passes % 2 == 0)
        state.placeInTeeth = state.tuft->getPositionInNode(m_teeth);
    state.passes = std::min(state.passes + 1, MostPasses);
}

void CombStep::pull(roanState& state, Vec2 stroke)
{
    state.passes = 0;
    state.busy = true;
    P002::playSound("P002:hackle");

    KSSkeletonAnimation& tuft = *state.tuft;
    tuft.setRotation(-getStrokeAngle(stroke));
    tuft.stopAllAnimation();
    tuft.setTimeScale(CombedTimeScale);
    playThen(tuft, "aniIdle01", [this, &state] {
        QMParticle::add_by_node(formatText("particles/hair_drop_%02d.plist", scene().getPet()), state.tuft);
        playThen(*state.tuft, "aniIdle03", [this, &state] { onTuftSettled(state); });
    });
}

void CombStep::onTuftSettled(roanState& state)
{
    state.busy = false;
    // Starting from full size, the strokes leave 0.85, then about 0.72; the third shrink is
    // followed at once by hiding the tuft.
    state.tuft->setScale(state.tuft->getScale() * ShrinkPerStroke);
    if (++state.strokes < StrokesPerTuft)
        return;

    QMParticle::add_by_node("particles/beike.plist", state.tuft);
    state.tuft->setVisible(false);
    P002::playSound("Effect:005");
    m_done = std::ranges::all_of(m_tufts, [](const roanState& each) { return each.strokes == StrokesPerTuft; });
    if (m_done)
        runAction(after(0.2f, [this] { perform("aniComplete"); }));
}

void CombStep::onRelease(const Touch& /*touch*/)
{
    // Lifting the comb inside a tuft counts no stroke: with passes at zero, the next move outside
    // only stops the wobble.
    for (roanState& state : m_tufts)
        state.passes = 0;
}

void CombStep::onHome()
{
    if (m_done)
        runAction(after(0.3f, [this] { scene().endCurrentStep(); }));
    else
        ToolStep::onHome();
}

void CombStep::end()
{
    lockTool();
    stopVoice();
    m_tufts.clear();

    const auto changeStage = [this] {
        stage().setVisible(false);
        scene().startNextStep();
    };
    const auto curtain = ColorLayer::create(Color4::from(Color3::Black, 0));
    scene().addChild(curtain, CurtainZOrder);
    // The stage is changed at the moment the curtain is fully black, so the change is not seen.
    curtain->runAction(sequence(fadeIn(CurtainSeconds), call(changeStage), fadeOut(CurtainSeconds), removeSelf()));
}

}  // namespace tavro::p002
