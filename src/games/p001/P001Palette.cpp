// What steps 5 to 7 share: the list of styles, and painting a style onto the pet's slots.

#include "engine/actions/Actions.h"
#include "engine/drawables/ParticleSystem.h"
#include "games/p001/P001.h"
#include "toolkit/scroll/KSScrollLayer.h"

namespace tavro::p001 {

namespace {

constexpr float RoomAfterList = 100;
// Marks the one pending check, so a new stroke can replace it and slideListOut can cancel it.
constexpr int PaintCheckTag = 8934;
constexpr float PaintCheckSeconds = 0.05f;
constexpr float SlotFadeSeconds = 0.2f;
constexpr float OldPaintFadeSeconds = 0.5f;
constexpr float HintBeatSeconds = 1.5f;
constexpr std::uint8_t HintOpacity = 180;

}  // namespace

// Returns the items in the order of their cells and tags them from 1. A cell without the named
// child is skipped and uses up no number.
std::vector<KSSprite*> P001::prepareList(std::string_view layer, std::string_view itemName)
{
    setShown({"roleLayer", layer}, true);
    m_list = getPart<KSScrollLayer>(layer, "roll");
    m_list->setScrollFirstLastSpace(0, RoomAfterList);
    m_list->setEnabled(false, true);
    // Starts at the far end, so that slideListIn can run the whole list past the child on the way
    // to the first page.
    m_list->setPosition(m_list->getLastPagePosition());

    std::vector<KSSprite*> items;
    for (const auto& cell : m_list->getChildren()) {
        if (auto* item = dynamic_cast<KSSprite*>(cell->getChildByName(itemName))) {
            items.push_back(item);
            item->setTag(static_cast<int>(items.size()));
            // The touch is not swallowed, so a finger that lands on an item can still scroll the
            // list below it.
            item->noClickMoveEffect()->setTouchSwallowsTouches(false);
        }
    }
    return items;
}

Vec2 P001::getListShift() const
{
    // The lists stand at the visible right edge, on narrow and wide screens alike.
    return getEdgeOffset();
}

void P001::slideListIn(const std::string& animation, const std::string& voice, std::function<void()> onEnd)
{
    // Runs after slideListIn has returned, so voice and onEnd are held by value. onEnd is called
    // as the scroll to the first page starts, not when it ends, and may be empty.
    const auto open = [this, voice, onEnd = std::move(onEnd)] {
        playSound(voice);
        m_list->setEnabled(true, true);
        m_list->runAction(easeSineOut(moveTo(0.5f, m_list->getFirstPagePosition())), KSScrollLayer::ScrollTag);
        if (onEnd)
            onEnd();
    };
    playSound("Common:ui_slide");
    playLayout(animation, open, getListShift());
}

void P001::slideListOut(const std::string& animation, std::function<void()> onEnd)
{
    // A check still waiting would otherwise complete the painting while the list is already
    // leaving.
    stopActionByTag(PaintCheckTag);
    m_list->setEnabled(false, true);
    playLayout(animation, std::move(onEnd), getListShift());
}

// Refuses the touch once the step is closed, while scrolling is paused, as dragOutOfList leaves
// it, or when the finger is outside the list.
bool P001::grabListItem(Node& item, const Touch& touch)
{
    if (m_stepClosed || m_list->isScrollPaused() || !m_list->containsTouchLocation(touch))
        return false;

    item.stopAllActions();
    // Measured from the saved scale, so grabbing an item in the middle of its shrinking doesn't
    // make it larger each time.
    item.runAction(scaleTo(GrabSeconds, convertToKSBase(&item)->getSavedScale() * GrabScale));
    playSound("Common:006");
    return true;
}

bool P001::dragOutOfList(Node& item, const KSTouchEvent& event)
{
    if (!event.isDragOutLeft(20, 50, 10))
        return false;

    // Leaving the list makes this a drag for good, so its release is not taken for a tap.
    event.setIsClick(false);
    m_list->pauseScroll();
    // The cell must hold a node named "offset" beside the item. It gives the place from which the
    // item slides to the finger.
    slideUnderFinger(item, item.getParent()->getChildByName("offset")->getWorldPosition(), event.touch);
    carryClone(item);
    item.setVisible(false);
    return true;
}

void P001::releaseListItem(Node& item)
{
    item.stopAllActions();
    convertToKSBase(&item)->restoreSavedScale(GrabSeconds);
}

// Starts with the given choice as the current one, so a first stroke with the same choice doesn't
// clear anything in tipSlotPaint_checkNewSlotPaintTag.
void P001::tipSlotPaint_reset(int choice, std::string completeParticle)
{
    m_records.clear();
    m_paintChoice = choice;
    m_slotTipShowing = false;
    m_paintDone = false;
    m_completeParticle = std::move(completeParticle);
}

// The pet's slot shows the record's output texture directly, so paint appears on the pet without
// further copying. The returned reference points into m_records and ends at the latest with
// tipSlotPaint_reset or tipSlotPaint_release.
PaintInfo& P001::tipSlotPaint_addRecord(Size size, const std::string& slot, const std::string& hintSlot,
                                        const std::string& modelFile, Vec2 tipOffset)
{
    PaintInfo& record = m_records.emplace_back();
    record.init(*m_role, size, slot, modelFile);
    record.hintSlot = hintSlot;
    record.canvas->setTouchDrawOffset(tipOffset, false);
    m_role->setSlotTexture(slot, record.output->getTexture(), true);
    return record;
}

void P001::tipSlotPaint_setModelTexture_plusNonTransparentPixelNum(PaintInfo& record, const std::string& file,
                                                                   bool fade)
{
    if (fade)
        m_role->slotFadeOut(record.slot, OldPaintFadeSeconds);
    // loadModel's count goes into the total against which tipSlotPaint_checkFinish measures the
    // painted pixels. The hint slot gets the same model, so the hint shows the shape to be
    // painted.
    m_modelPixels += record.loadModel(file);
    m_role->setSlotTexture(record.hintSlot, record.model->getTexture());
}

// The first record under the tool takes the stroke, and the records after it don't see this move.
// A move that hits none of them brings up the hint and returns false.
bool P001::tipSlotPaint_stroke(const Touch& touch, int choice)
{
    for (const PaintInfo& record : m_records) {
        record.canvas->doTouchMoved(touch);
        if (!record.isUnderTool(touch))
            continue;
        tipSlotPaint_stopTip();
        // Must come before the visit: a changed choice clears the canvases, and would take the new
        // stroke with it.
        tipSlotPaint_checkNewSlotPaintTag(choice);
        record.visit();
        tipSlotPaint_checkFinish();
        return true;
    }
    tipSlotPaint_tip();
    return false;
}

void P001::tipSlotPaint_checkNewSlotPaintTag(int tag)
{
    if (std::exchange(m_paintChoice, tag) == tag)
        return;

    // Painting with another style starts afresh, so it can be completed and celebrated again. The
    // slots return to full opacity, as a fade of the old paint may still be running or have left
    // them transparent.
    m_paintDone = false;
    for (const PaintInfo& record : m_records) {
        record.clear();
        m_role->stopSlotFadeTo(record.slot);
        m_role->setSlotOpacity(record.slot, Opaque);
    }
}

void P001::tipSlotPaint_checkFinish()
{
    const auto check = [this] {
        if (m_paintDone)
            return;
        int painted = 0;
        for (const PaintInfo& record : m_records)
            painted += record.countPaintedPixels();
        // Compares sums over the records, so a well-covered slot can make up for a thinner one.
        // tipSlotPaint_slotFadeIn then fills in what the child has left out.
        if (static_cast<float>(painted) < EnoughShare * static_cast<float>(m_modelPixels))
            return;

        m_paintDone = true;
        enableNextBtn(true);
        tipSlotPaint_slotFadeIn(SlotFadeSeconds);
    };
    // Reading the pictures back is slow, so it waits for a pause in the strokes.
    stopActionByTag(PaintCheckTag);
    // Each stroke restarts the wait, so the count happens once the tool has missed the slots or
    // rested for 0.05 seconds.
    runAction(after(PaintCheckSeconds, check), PaintCheckTag);
}

void P001::tipSlotPaint_slotFadeIn(float duration)
{
    playCompleteAnimation();
    for (const PaintInfo& record : m_records) {
        // The binding ends with the particles, which remove themselves.
        if (ParticleSystem* sparks = playEffect(m_completeParticle, m_role->getSlotWorldPosition(record.slot)))
            m_role->bindNodeToSlotAttachment(sparks, record.slot, true, true);
        record.fadeInRest(duration);
    }
}

void P001::tipSlotPaint_tip()
{
    // Called for each move that misses, so the flag keeps the pulse from starting over each time.
    if (std::exchange(m_slotTipShowing, true))
        return;

    m_role->stopAllActions();
    for (const PaintInfo& record : m_records) {
        const auto beat = [this, &record](std::uint8_t opacity) {
            // slotFadeTo only starts the fade, so a delay of equal length holds the sequence until
            // it is through. One pulse goes up to 180 and down to 0 in 3 seconds.
            return sequence(
                call([this, slot = record.hintSlot, opacity] { m_role->slotFadeTo(slot, HintBeatSeconds, opacity); }),
                delay(HintBeatSeconds));
        };
        m_role->runAction(forever(sequence(beat(HintOpacity), beat(0))));
    }
}

void P001::tipSlotPaint_stopTip()
{
    if (!std::exchange(m_slotTipShowing, false))
        return;

    m_role->clearSlotFadeTo();
    // Ends the endless pulses before the fades below, or the next beat would bring the hint back.
    m_role->stopAllActions();
    for (const PaintInfo& record : m_records) {
        m_role->slotFadeOut(record.hintSlot, SlotFadeSeconds);
        m_role->slotFadeIn(record.slot, SlotFadeSeconds);
    }
}

void P001::tipSlotPaint_release()
{
    // The exchange empties m_records at once, while the old records live until the loop is over,
    // so each canvas still exists when it is unbound.
    for (const PaintInfo& record : std::exchange(m_records, {}))
        m_role->removeBindNode(record.canvas);
    m_role->removeAllChildren();
}

}  // namespace tavro::p001
