// Steps 3 and 4: the hood makes a hairstyle, and the brush dyes it.

#include "app/scenes/ActionFloat.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/drawables/ParticleSystem.h"
#include "games/p001/Hair.h"
#include "games/p001/P001.h"
#include "pet/RoleTextureHelper.h"
#include "pet/RoleUtil.h"
#include "toolkit/utils/KSUtils.h"

#include <cmath>

namespace tavro::p001 {

namespace {

// Makes a hairstyle and then dyes it. In the first step two different buttons bring the hood, and
// step3_dry puts the resulting hair on the pet, leaving its file in m_hairFile and its number in
// m_hairstyle. The second step depends on both, since step3_getHairTextureByColorTag reads them to
// build a dyed texture. There the wheel picks the dye and the brush paints it on through m_hair;
// the strokes are composed over m_baseHair into the output texture, which the hair slot shows and
// step4_next saves.
constexpr int ButtonCount = 4;
constexpr Vec2 HoodParking{-1111, -1111};
constexpr float BlinkSeconds = 0.1f;
constexpr int HairWidth = 592;
constexpr int HairHeight = 522;
constexpr float SpinFrom = 285;
constexpr float SpinTo = 105;
constexpr float LeaveSeconds = 0.5f;

}  // namespace

// The steps below use these parts without testing them for null, so this has to hold before they
// are entered. One missing button is enough to make it false.
bool P001::hasStyleParts() const
{
    bool whole = getLayer("hairstyleUI") && getPart<KSSprite>("hoodLayer", "light") &&
                 getPart<ParticleSystem>("hoodLayer", "Particle_pos") && getPart<KSSprite>("colorUI", "color");
    for (int number = 1; number <= ButtonCount; ++number)
        whole &= step3_getButton(number) != nullptr;
    return whole;
}

void P001::step3_init()
{
    setShown({"roleLayer", "hairstyleUI", "tips", "hoodLayer"}, true);
    getLayer("hoodLayer")->setPosition(HoodParking);
    getLayer("hairstyleUI")->setEnabled(false, true);
    for (int number = 1; number <= ButtonCount; ++number) {
        KSSprite* button = step3_getButton(number);
        button->noClickMoveEffect()->setClickAble(true);
        button->setOnTouchAble(hook(&P001::step3_hairstyleUI_onTouchAble));
        button->setTag(number);
    }
}

void P001::step3_begin()
{
    playLayout("hairstyleIn", [this] {
        playSound("P001:tech_makehair");
        getLayer("hairstyleUI")->setEnabled(true, true);
    });
}

void P001::step3_next()
{
    getLayer("hairstyleUI")->setEnabled(false, true);
    playSound("P001:001");
    playLayout("hairstyleOut", [this] { gotoStep(HairColor); });
}

void P001::step3_end()
{
    setShown({"roleLayer", "hairstyleUI", "tips", "hoodLayer"}, false);
    for (int number = 1; number <= ButtonCount; ++number)
        step3_getButton(number)->removeTouchEventListener();
}

KSSprite* P001::step3_getButton(int number) const
{
    return getPart<KSSprite>("hairstyleUI", formatText("button_%02d", number));
}

// Acts on the press itself and returns false on each path. The first press is kept in
// m_firstButton, where 0 means none; the same button again does nothing, and a different one
// brings the hood. The layer is disabled then, so that a third press cannot start a second drying.
bool P001::step3_hairstyleUI_onTouchAble(Node* button, KSTouchEvent*)
{
    const int number = button->getTag();
    if (number == m_firstButton)
        return false;

    if (m_firstButton == 0) {
        m_firstButton = number;
    } else {
        disableNextBtn(true, true);
        getLayer("hairstyleUI")->setEnabled(false, true);
        playLayout("hoodIn", [this, number] { step3_dry(number); });
    }
    step3_getButton(number)->loadSpriteTexture(picture(formatText("hairstyle/button/button_%02d_0", number)));
    playSound("P001:006");
    return false;
}

// The state is kept as the light's tag, from which the blinking in step3_dry works out the next
// one: 1 - 0 is 1, and 1 - 1 is 0.
void P001::step3_setLight(int state)
{
    auto* light = getPart<KSSprite>("hoodLayer", "light");
    light->setTag(state);
    light->loadSpriteTexture(picture(formatText("hairstyle/light_%02d", state)));
}

void P001::step3_dry(int secondButton)
{
    auto* steam = getPart<ParticleSystem>("hoodLayer", "Particle_pos");
    Node* light = getPart("hoodLayer", "light");
    steam->restart();
    light->runAction(forever(after(BlinkSeconds, [this, light] { step3_setLight(1 - light->getTag()); })));
    playSound("P001:makehair");

    const auto changeHair = [this, light, secondButton] {
        // Must come before the texture is made, which reads the file and the hairstyle set here.
        m_hairFile = step3_getHairFileNameByButtonTag(m_firstButton, secondButton);
        m_role->setSlotTexture(RoleUtil::HairSlot, step3_getHairTextureByColorTag(0).get());
        light->stopAllActions();
        step3_setLight(1);
        KSUtils::playParticle("particles/hairchange.plist", m_role, EffectZOrder, true, false,
                              m_role->getBonePosition("toufa"));
    };
    // The hair changes when the last puff is gone: steam given off for 3 seconds, with a life of 1
    // and a variance of 0.5, takes 4.5 seconds.
    runAction(sequence(after(steam->getDuration() + steam->getLife() + steam->getLifeVariance(), changeHair),
                       after(0.5f, [this, secondButton] { step3_liftHood(secondButton); })));
}

void P001::step3_liftHood(int secondButton)
{
    playEffect("particles/change02.plist", m_role->getBoneWorldPosition("toufa"));
    playCompleteAnimation();
    playLayout("hoodOut", [this, secondButton] {
        getLayer("hairstyleUI")->setEnabled(true, true);
        // Both buttons get their plain pictures back, and m_firstButton returns to 0 so that the
        // next press starts a new pair.
        for (const int number : {std::exchange(m_firstButton, 0), secondButton})
            step3_getButton(number)->loadSpriteTexture(picture(formatText("hairstyle/button/button_%02d", number)));
        enableNextBtn(true);
    });
}

// Not a mere lookup: it also stores m_hairstyle, which the dyeing needs later.
std::string P001::step3_getHairFileNameByButtonTag(int first, int second)
{
    m_hairstyle = getHairstyle(first, second, getPet());
    return RoleUtil::getDressPicture(RoleUtil::HairSlot, m_hairstyle);
}

RefPtr<Texture> P001::step3_getHairTextureByColorTag(int dye) const
{
    // If the picture cannot be loaded, an image of the usual hair size takes its place, so the
    // steps go on.
    Image hair = Image::load(m_hairFile, Alpha::Straight).value_or(Image(HairWidth, HairHeight));
    // Dyeing works on straight alpha, where a soft edge keeps its real colour: a half-transparent
    // 200 would be stored premultiplied as about 100. The conversion therefore has to follow the
    // dyeing.
    dyeHair(hair, dye, m_hairstyle);
    hair.convertTo(Alpha::Premultiplied);
    return Texture::create(hair);
}

void P001::step4_init()
{
    setShown({"roleLayer", "colorUI", "brush"}, true);
    m_wheel = getPart<KSSprite>("colorUI", "color");
    m_wheel->setEnabled(false, false);
    // Its tag is the sector whose colour the brush holds, and its parent's is the one under the pointer.
    m_wheel->setTag(0);
    setDragHooks(*m_wheel, &P001::step4_color_onTouchAble, &P001::step4_color_onWillMoveTo,
                 &P001::step4_color_onTouchEnded);
    m_brush = getLayer("brush");
    m_brush->setEnabled(false, false);
    setDragHooks(*m_brush, &P001::step4_brush_onTouchAble, &P001::step4_brush_onWillMoveTo,
                 &P001::step4_brush_onTouchEnded);
    setShakeTip(m_brush);

    m_hair.init(*m_role, {HairWidth, HairHeight}, RoleUtil::HairSlot, RoleUtil::getDressPicture(RoleUtil::HairSlot, 1));
    m_hair.canvas->setTouchDrawOffset(getTipOffset(*m_brush), false);
    m_hair.output = RenderTexture::create(HairWidth, HairHeight);
    m_hair.output->setVisible(false);
    m_role->addChild(m_hair.output);
    m_baseHair = Sprite::createWithTexture(step3_getHairTextureByColorTag(0));
    m_baseHair->setAnchor({});
    m_baseHair->setVisible(false);
    m_role->addChild(m_baseHair);
    step4_composeHair();
    // The slot is given the output's own texture, so later calls of step4_composeHair show on the
    // pet without setting it again.
    m_role->setSlotTexture(RoleUtil::HairSlot, m_hair.output->getTexture(), true);
}

void P001::step4_begin()
{
    // Setting the starting sector first keeps the call below from taking it for a change and
    // playing the sound.
    m_wheel->getParent()->setTag(getSector(SpinFrom));
    step4_setColorRotation(SpinFrom);
    playLayout("colorIn", [this] {
        playSound("P001:tech_color");
        m_wheel->runAction(
            ActionFloat::create(2, SpinFrom, SpinTo, [this](float angle) { step4_setColorRotation(angle); }));
        m_wheel->setEnabled(true, false);
        m_brush->saveCurrentPosition();
        m_brush->setEnabled(true, false);
        beginTip();
    });
}

void P001::step4_next()
{
    celebrateAt(m_role->getBoneWorldPosition("toufa"));
    playCompleteAnimation();
    RoleTextureHelper::saveImage(getPet(), RoleTextureHelper::SaveType::Hair, m_hair.output);

    m_brush->setEnabled(false, false);
    m_wheel->setEnabled(false, false);
    m_brush->stopAllActions();
    m_brush->runAction(easeBackIn(moveTo(LeaveSeconds, {m_brush->getPositionX(), -150})));
    Node* easel = m_wheel->getParent();
    easel->runAction(sequence(easeBackIn(moveTo(LeaveSeconds, {1500, easel->getPositionY()})),
                              call([this] { gotoStep(Eyeliner); })));
}

void P001::step4_end()
{
    setShown({"roleLayer", "colorUI", "brush"}, false);
    // Needs the canvas, so it precedes the reset of m_hair. The output and the base hair are
    // children of the pet, and go with the next line.
    m_role->removeBindNode(m_hair.canvas);
    m_role->removeAllChildren();
    m_hair = {};
    m_baseHair = nullptr;
}

void P001::step4_setColorRotation(float angle)
{
    m_wheel->setRotation(angle);
    const int sector = getSector(angle);
    if (sector != step4_getSector()) {
        m_wheel->getParent()->setTag(sector);
        playOnce("P001:007");
    }
    getPart<KSSprite>("brush", "items")
        ->loadSpriteTexture(picture(formatText("haircolor/colorbrush/%d", getDyeOfSector(sector))));
}

bool P001::step4_color_onTouchAble(Node* wheel, KSTouchEvent*)
{
    wheel->stopAllActions();
    return true;
}

bool P001::step4_color_onWillMoveTo(Node* wheel, KSTouchEvent* event)
{
    // Both points are taken about the parent's origin, and atan2 of cross and dot gives the signed
    // turn between them. From (1, 0) to (0, 1) it is -90, so a wheel at 30 goes to -60 and is
    // stored as 300. Zero becomes 360, which keeps the angle above 0 and at most 360.
    const Vec2 from = wheel->getParent()->toNodeSpace(event->touch.previousLocation);
    const Vec2 to = wheel->getParent()->toNodeSpace(event->touch.location);
    const float angle = std::fmod(wheel->getRotation() + toDegrees(std::atan2(to.cross(from), to.dot(from))), 360.0f);
    step4_setColorRotation(angle > 0 ? angle : angle + 360);
    return false;
}

void P001::step4_color_onTouchEnded(Node*, KSTouchEvent*)
{
    m_wheel->stopAllActions();
    // Settles on the middle of the sector: sector 3 goes to 2.5 times SectorDegrees. The sector
    // stays the same, so the tags need no update.
    m_wheel->runAction(rotateTo(PutBackSeconds, (static_cast<float>(step4_getSector()) - 0.5f) * SectorDegrees));
    logDebug("---------color tag  %d", step4_getSector());
}

bool P001::step4_brush_onTouchAble(Node*, KSTouchEvent* event)
{
    // Stops the wheel first, even in its opening spin, so that the sector read next is final.
    step4_color_onTouchEnded(m_wheel, event);
    if (const int sector = step4_getSector(); sector != m_wheel->getTag()) {
        m_wheel->setTag(sector);
        m_hair.clear();
        m_hair.model->setTexture(step3_getHairTextureByColorTag(getDyeOfSector(sector)));
        // The hair as painted so far becomes the new base, so strokes in one dye stay beneath
        // those in the next. It is copied into a texture of its own because the output is about to
        // be redrawn from it.
        m_baseHair->setTexture(Texture::create(m_hair.output->toImage()));
    }
    grabTool(*m_brush, event->touch);
    m_hair.canvas->doTouchBegan(event->touch);
    return true;
}

bool P001::step4_brush_onWillMoveTo(Node*, KSTouchEvent* event)
{
    m_hair.canvas->doTouchMoved(event->touch);
    if (m_hair.isUnderTool(event->touch)) {
        // The composite has to take in the stroke before step4_composeHair draws it into the
        // output.
        m_hair.visit();
        playOnce("P001:pen");
        step4_composeHair();
        enableNextBtn(true);
    }
    return true;
}

void P001::step4_brush_onTouchEnded(Node*, KSTouchEvent* event)
{
    releaseTool(*m_brush);
    m_hair.canvas->doTouchEnded(event->touch);
}

void P001::step4_composeHair()
{
    // Order matters: the base goes down first and the strokes over it.
    m_hair.output->compose({m_baseHair.get(), &m_hair.composite->getSprite()});
}

}  // namespace tavro::p001
