// Step 7: a face paint is chosen from the list, and rubbed on with its pen.

#include "engine/actions/Actions.h"
#include "games/p001/P001.h"
#include "pet/RoleUtil.h"
#include "toolkit/scroll/KSScrollLayer.h"

namespace tavro::p001 {

namespace {

// Lets the player pick a face paint by tapping and rub it on with a pen. A tap marks the entry
// through m_chosenFace, swaps the pen and previews the paint; pen moves then stroke the single
// record in m_records. The entry marked and the paint last put on can differ: m_chosenFace holds
// the first and m_paintChoice the second, and step7_next saves the second. Waiting actions carry
// tags so that a later touch can cancel them.
constexpr Size PaintSize{513, 346};
constexpr int PreviewEndTag = 1111;
constexpr int ReloadTag = 1112;
constexpr float PreviewSeconds = 9;
constexpr float OldPaintFadeSeconds = 0.2f;
constexpr float PenSlideSeconds = 0.5f;

std::string getPaintFile(int choice)
{
    return RoleUtil::getDressPicture(RoleUtil::FaceSlot, choice);
}

}  // namespace

void P001::step7_init()
{
    const auto items = prepareList("faceLayer", "back");
    for (KSSprite* item : items) {
        item->setClickAble(true);
        item->setOnTouchAble(hook(&P001::step7_face_onTouchAble));
        item->setOnTouchEnded(hook(&P001::step7_face_onTouchEnded));
    }
    step7_setChooseFaceBack(items.front());

    m_pen = getLayer("penLayer");
    m_pen->setVisible(true);
    m_pen->setEnabled(false, false);
    m_pen->setClickAble(true);
    setDragHooks(*m_pen, &P001::step7_penLayer_onTouchAble, &P001::step7_penLayer_onWillMoveTo,
                 &P001::step7_penLayer_onTouchEnded);
    step7_setPenTexture(1);
    setShakeTip(m_pen);

    tipSlotPaint_reset(1, "particles/change02.plist");
    tipSlotPaint_addRecord(PaintSize, RoleUtil::FaceSlot, "paint2", getPaintFile(1), getTipOffset(*m_pen));
    // Comes after the record has been added, because it loads into m_records.front().
    step7_loadModel(1);
}

void P001::step7_begin()
{
    slideListIn("faceuiIn", "P001:tech_drawface", [this] {
        m_pen->setEnabled(true, false);
        // Saved once the slide has ended, as step7_changePen brings each new pen back to this
        // place.
        m_pen->saveCurrentPosition();
        beginTip();
    });
}

void P001::step7_next()
{
    Role::getDressData()->setOneHouseFace(getPet(), m_paintChoice);
    // A preview still waiting would otherwise load the tapped style over the one about to fade in.
    stopActionByTag(ReloadTag);
    tipSlotPaint_stopTip();
    if (!m_paintDone) {
        // Another style may have been tapped since the last stroke; what fades in is what has been saved.
        step7_loadModel(m_paintChoice);
        tipSlotPaint_slotFadeIn(0.5f);
    }

    m_pen->setEnabled(false, false);
    m_pen->stopAllActions();
    m_pen->runAction(easeBackIn(moveTo(PenSlideSeconds, {m_pen->getPositionX(), -200})));
    slideListOut("faceuiOut",
                 [this] { runAction(after(1, [this] { gotoStepFlash(Show, FlashSeconds, Color3::Black); })); });
}

void P001::step7_end()
{
    setShown({"roleLayer", "faceLayer", "penLayer"}, false);
    tipSlotPaint_release();
}

void P001::step7_setChooseFaceBack(KSSprite* item)
{
    if (KSSprite* previous = std::exchange(m_chosenFace, item))
        previous->loadSpriteTexture("game/common/frame/tap_0.png");
    // Loaded last, so that an entry chosen twice running ends up marked: it is first unmarked as
    // the previous one.
    item->loadSpriteTexture("game/common/frame/tap_1.png");
}

void P001::step7_setPenTexture(int choice)
{
    playSound("P001:001");
    getPart<KSSprite>("penLayer", "items")->loadSpriteTexture(picture(formatText("drawface/pen/pen_%02d", choice)));
}

void P001::step7_loadModel(int choice)
{
    m_modelPixels = 0;
    tipSlotPaint_setModelTexture_plusNonTransparentPixelNum(m_records.front(), getPaintFile(choice),
                                                            choice != m_paintChoice);
}

bool P001::step7_face_onTouchAble(Node*, KSTouchEvent* event)
{
    // Entries that have scrolled out of the window are still there, unseen.
    if (!m_list->containsTouchLocation(event->touch))
        return false;
    playSound("Common:006");
    return true;
}

void P001::step7_face_onTouchEnded(Node* item, KSTouchEvent* event)
{
    if (!event->isClick())
        return;

    const int choice = item->getTag();
    if (item != m_chosenFace) {
        step7_setChooseFaceBack(dynamic_cast<KSSprite*>(item));
        step7_changePen(choice);
    }
    // Stopped before the check for finished paint, so that a tap on a finished style also ends
    // another style's preview.
    stopActionByTag(ReloadTag);
    tipSlotPaint_stopTip();
    if (tipSlotPaint_isDoneWith(choice))
        return;

    const auto preview = [this, choice] {
        step7_loadModel(choice);
        tipSlotPaint_tip();
        m_role->runAction(after(PreviewSeconds, [this] { tipSlotPaint_stopTip(); }), PreviewEndTag);
    };
    // Waits long enough for the old paint to fade. The tag makes quick taps replace one another:
    // style 2 and then style 3 within 0.2 seconds loads only style 3.
    runAction(after(OldPaintFadeSeconds, preview), ReloadTag);
}

void P001::step7_changePen(int choice)
{
    const auto ready = [this] {
        beginTip();
        m_pen->setEnabled(true, false);
    };
    // A new tap may come while the pen is still sliding. Dropping the old sequence keeps its
    // picture from turning up late, and the pen stays disabled until it is back with the right
    // one.
    m_pen->stopAllActions();
    m_pen->setEnabled(false, false);
    m_pen->runAction(sequence(moveTo(PenSlideSeconds, {m_pen->getPositionX(), -400}),
                              call([this, choice] { step7_setPenTexture(choice); }),
                              easeBackOut(moveTo(PenSlideSeconds, m_pen->getSavedPosition())), call(ready)));
}

bool P001::step7_penLayer_onTouchAble(Node*, KSTouchEvent* event)
{
    grabTool(*m_pen, event->touch);
    // Three cases: another style is marked than was painted, so the old paint fades out and a new
    // one begins; the same style is finished, so the pen is merely carried; or it is unfinished,
    // and rubbing goes on.
    if (m_chosenFace->getTag() != m_paintChoice)
        m_role->slotFadeOut(RoleUtil::FaceSlot, OldPaintFadeSeconds);
    else if (m_paintDone)
        return true;

    m_records.front().canvas->doTouchBegan(event->touch);
    // The preview's 9 seconds may still be running, and would take the hint away in the middle of
    // a stroke.
    m_role->stopActionByTag(PreviewEndTag);
    tipSlotPaint_tip();
    return true;
}

bool P001::step7_penLayer_onWillMoveTo(Node*, KSTouchEvent* event)
{
    const int choice = m_chosenFace->getTag();
    if (!tipSlotPaint_isDoneWith(choice) && tipSlotPaint_stroke(event->touch, choice))
        playOnce("P001:clean");
    return true;
}

void P001::step7_penLayer_onTouchEnded(Node*, KSTouchEvent* event)
{
    releaseTool(*m_pen);
    tipSlotPaint_stopTip();
    m_records.front().canvas->doTouchEnded(event->touch);
}

}  // namespace tavro::p001
