// Steps 5 and 6: eyeliner is painted on, and pupils fly to the eyes.

#include "engine/actions/Actions.h"
#include "games/p001/P001.h"
#include "pet/RoleUtil.h"
#include "toolkit/nodes/KSActions.h"
#include "toolkit/scroll/KSScrollLayer.h"

namespace tavro::p001 {

namespace {

// Handles two list-driven steps for the eyes. In the eyeliner step an item dragged out of the list
// becomes a pencil: its moves are passed as strokes to two paint records, one for each eye, and
// step5_next gives the pet the style kept in m_paintChoice. In the pupil step a tapped or dropped
// item sends its clone flying to an eye, and step6_landPupil swaps the slot's texture there.
// m_eyes holds what was chosen for the left eye first and the right eye second, and Next is
// enabled once both have landed.
constexpr Size EyelinerSize{262, 212};
constexpr Vec2 PencilTip{-30, 50};
constexpr float PencilTouchSide = 270;
constexpr int OpenEyeFrame = 1;
constexpr float EyeReach = 85;
constexpr float TappedFlightSeconds = 0.5f;
constexpr float DroppedFlightSeconds = 0.2f;

}  // namespace

void P001::step5_init()
{
    // The painting works on the picture of a single blink frame, so the eyes must not blink until
    // step5_end.
    m_role->setOpenBlink(false);
    for (KSSprite* item : prepareList("eyelashLayer", "icon")) {
        setDragHooks(*item, &P001::step5_eyelash_onTouchAble, &P001::step5_eyelash_onWillMoveTo,
                     &P001::step5_eyelash_onTouchEnded);
        // Centres a square of 270 on the item's width: for a width of 100 it starts at -85 and
        // reaches 85 past either side.
        item->setCustomizeTouchRect(
            {(item->getContentScaleSize().width - PencilTouchSide) / 2, 0, PencilTouchSide, PencilTouchSide}, true);
    }

    tipSlotPaint_reset(0, "particles/change01.plist");
    for (const auto& [slot, hintSlot] :
         {std::pair(RoleUtil::LeftEyeLineSlot, "tishiL"), std::pair(RoleUtil::RightEyeLineSlot, "tishiR")}) {
        const PaintInfo& record =
            tipSlotPaint_addRecord(EyelinerSize, slot, hintSlot, step5_getEyelinerFile(slot, 0), PencilTip);
        // Draws the picture for choice 0 into the composite, so that it already holds an eyeliner
        // before the first stroke.
        record.composite->begin();
        PaintInfo::stamp(*record.model);
        record.composite->end();
    }

    setTip({});
    setTipStop([this] { tipFingerFadeOut(); });
    m_list->setOnTouchAble([this](Node*, KSTouchEvent*) {
        stopTip();
        return true;
    });
}

void P001::step5_begin()
{
    playLayout("roleMove");
    slideListIn("eyelashIn", "P001:tech_eyelash");
}

void P001::step5_next()
{
    if (!m_paintDone)
        tipSlotPaint_slotFadeIn(0.5f);
    // The pet counts its own eyeliner as the first.
    m_role->setEyeLine(m_paintChoice + 1, false);
    // Asked for again after setEyeLine, so that blinking is off while the list slides out,
    // whatever that call has set.
    m_role->setOpenBlink(false);
    slideListOut("eyelashOut", [this] { gotoStep(Pupils); });
}

void P001::step5_end()
{
    setShown({"roleLayer", "eyelashLayer"}, false);
    m_role->setOpenBlink(true);
    tipSlotPaint_release();
}

std::string P001::step5_getEyelinerFile(const std::string& slot, int choice) const
{
    return RoleUtil::getBlinkPicture(slot, RoleUtil::indexToEyeLineIndex(getPet(), choice + 1), OpenEyeFrame);
}

bool P001::step5_eyelash_onTouchAble(Node* item, KSTouchEvent* event)
{
    return grabListItem(*item, event->touch);
}

// A drag has two phases. While the list still scrolls, dragOutOfList decides whether the item has
// left it; the move on which it does loads the models and opens the canvases. Later moves find the
// scroll paused and go straight to the stroke.
bool P001::step5_eyelash_onWillMoveTo(Node* item, KSTouchEvent* event)
{
    const int choice = item->getTag();
    if (m_list->isScrollPaused()) {
        if (!tipSlotPaint_isDoneWith(choice))
            tipSlotPaint_stroke(event->touch, choice);
        return true;
    }
    if (!dragOutOfList(*item, *event))
        return false;

    if (!tipSlotPaint_isDoneWith(choice))
        tipSlotPaint_tip();
    // Cleared before the loop, since the count is gathered over the pictures of both eyes.
    m_modelPixels = 0;
    for (PaintInfo& record : m_records) {
        record.canvas->doTouchBegan(event->touch);
        tipSlotPaint_setModelTexture_plusNonTransparentPixelNum(record, step5_getEyelinerFile(record.slot, choice),
                                                                choice != m_paintChoice);
    }
    return false;
}

void P001::step5_eyelash_onTouchEnded(Node* item, KSTouchEvent* event)
{
    releaseListItem(*item);
    if (event->isClick()) {
        setTip([this, item] { showFingerTip(item->getWorldPosition(), m_records.front().canvas->getWorldPosition()); });
        beginTip();
    } else if (m_list->isScrollPaused()) {
        tipSlotPaint_stopTip();
        for (const PaintInfo& record : m_records)
            record.canvas->doTouchEnded(event->touch);
        backToScroll(item, m_list);
    }
}

void P001::step6_init()
{
    m_role->setOpenBlink(false);
    for (KSSprite* item : prepareList("cooleyesLayer", "icon")) {
        setDragHooks(*item, &P001::step6_cooleye_onTouchAble, &P001::step6_cooleye_onWillMoveTo,
                     &P001::step6_cooleye_onTouchEnded);
    }
    m_eyes = {Eye{RoleUtil::LeftPupilSlot}, Eye{RoleUtil::RightPupilSlot}};
    m_nextEye = 0;
}

void P001::step6_begin()
{
    slideListIn("glassIn", "P001:tech_glass");
}

void P001::step6_next()
{
    m_role->setOpenBlink(true);
    playCompleteAnimation();
    Role::getDressData()->setOneHousePupilLeft(getPet(), m_eyes.front().pupil);
    Role::getDressData()->setOneHousePupilRight(getPet(), m_eyes.back().pupil);
    slideListOut("glassOut", [this] { gotoStep(FacePaint); });
}

void P001::step6_end()
{
    setShown({"roleLayer", "cooleyesLayer"}, false);
    m_role->setOpenBlink(true);
}

bool P001::step6_cooleye_onTouchAble(Node* item, KSTouchEvent* event)
{
    return grabListItem(*item, event->touch);
}

bool P001::step6_cooleye_onWillMoveTo(Node* item, KSTouchEvent* event)
{
    if (m_list->isScrollPaused())
        return true;
    // The result is not needed: unlike a pencil, a pupil does nothing until it is dropped.
    dragOutOfList(*item, *event);
    return false;
}

void P001::step6_cooleye_onTouchEnded(Node* item, KSTouchEvent* event)
{
    releaseListItem(*item);
    if (event->isClick()) {
        carryClone(*item);
        step6_cooleye_response(*item, TappedFlightSeconds);
        // The response has made the item transparent, so it must not be tapped again until it has
        // faded back in.
        convertToKSBase(item)->setEnabled(false, false);
        item->runAction(sequence(delay(0.3f), fadeIn(PutBackSeconds), KSActionSetEnabled::create(true, false)));
        return;
    }
    if (!m_list->isScrollPaused())
        return;

    // The left eye is tested first and wins if both are in reach. Setting m_nextEye steers the
    // response to the eye that was hit; with none in reach the item just goes back to the list.
    for (std::size_t eye = 0; eye < m_eyes.size(); ++eye) {
        if (m_role->getSlotWorldPosition(m_eyes[eye].slot).distanceTo(item->getWorldPosition()) < EyeReach) {
            m_nextEye = eye;
            step6_cooleye_response(*item, DroppedFlightSeconds);
            break;
        }
    }
    backToScroll(item, m_list);
}

void P001::step6_cooleye_response(Node& item, float duration)
{
    auto* clone = dynamic_cast<KSSprite*>(item.getUserObject());
    if (!clone)
        return;

    // Taps alternate between the eyes: from 0 this takes the left eye and stores 1, and the next
    // takes the right and stores 0. Leaving early without a clone keeps the turn unspent.
    Eye& eye = m_eyes[std::exchange(m_nextEye, (m_nextEye + 1) % m_eyes.size())];
    eye.pupil = item.getTag();
    item.setOpacity(0);
    item.setUserObject(nullptr);
    // The clone has to stop following before it flies, or the two would fight over its position.
    clone->followNode(nullptr);
    clone->runAction(sequence(
        spawn(scaleTo(duration, m_role->getScaleX() * PaintInfo::SlotScale, m_role->getScaleY() * PaintInfo::SlotScale),
              moveTo(duration, toNodeSpace(m_role->getSlotWorldPosition(eye.slot)))),
        call([this, clone, &eye] { step6_landPupil(*clone, eye); }), fadeOut(0.5f), removeSelf()));
}

void P001::step6_landPupil(Node& clone, Eye& eye)
{
    playEffect("particles/change01.plist", m_role->getSlotWorldPosition(eye.slot));
    m_role->setSlotTexture(eye.slot, RoleUtil::getDressPicture(eye.slot, eye.pupil));
    // The clone is still fading out for half a second, and being bound to the slot keeps it on the
    // eye if the pet moves.
    m_role->bindNodeToSlotAttachment(&clone, eye.slot, true, true);
    eye.done = true;
    // A further pupil may land after Next has been pressed, and must not bring the button back.
    if (m_eyes.front().done && m_eyes.back().done && !m_stepClosed)
        enableNextBtn(true);
}

}  // namespace tavro::p001
