/*
 * Taps and drags on one button in the scene, then checks its scale, its pixels and the log of
 * clicks and sounds. The button stands at twice its size, so an animation that ignored the scale
 * it started from would miss the expected numbers.
 */
#include "support/NodesTest.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/text/Label.h"
#include "support/Tone.h"
#include "toolkit/nodes/KSButton.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {

class ButtonTest : public NodesTest {
protected:
    ButtonTest()
    {
        button->setPosition(Spot);
        button->setScale(2);
        button->setOnClick(note("click"));
        scene().addChild(button);
    }
    // The sound device's callback captures this fixture, so the device must go before the fixture
    // does.
    ~ButtonTest() override { Audio::instance().setDevice(nullptr); }

    Vec2 scale() const { return {button->getScaleX(), button->getScaleY()}; }

    const RefPtr<KSButton> button = KSButton::create(red);
};

TEST_F(ButtonTest, ABouncingButtonDropsClicksAndThenIdlesAgain)
{
    Audio::instance().setDevice(std::make_unique<SilentAudioDevice>([this](auto&) { note("pop")(nullptr, nullptr); }));
    KSUtils::addEffect(writeTone("sound/pop.mp3"));
    button->setClickSoundName("pop");
    button->setClickAniType(KSButton::ClickAnimation::Bounce);
    button->setNormalAniType(KSButton::IdleAnimation::Breathe);

    tap(Spot);
    EXPECT_EQ(heard(), "pop click");
    // Five frames in, the bounce is at 1.2 times the button's scale of 2, and a tap during it is
    // dropped.
    runFor(5 * FrameSeconds);
    EXPECT_NEAR(button->getScale(), 2.4f, 0.01);
    tap(Spot);
    EXPECT_EQ(heard(), "");

    // By now the idle animation has taken over, at 0.8 * 2 = 1.6, and clicks count again.
    runFor(1.45);
    EXPECT_NEAR(button->getScale(), 1.6f, 0.02);
    tap(Spot);
    EXPECT_EQ(heard(), "pop click");
}

// The squash multiplies the scale of 2 by 1.1 and 0.8. Sliding off the button gives up the click
// for good, even if the finger returns before it lifts.
TEST_F(ButtonTest, TheSquashFollowsTheFingerButTheButtonStays)
{
    button->setClickAniType(KSButton::ClickAnimation::Squash);
    const auto settled = [&] { return runFor(0.7), scale(); };

    touchDown(Spot);
    EXPECT_EQ(settled(), Vec2(2.2f, 1.6f));
    touchMove({600, 300});
    EXPECT_EQ(settled(), Vec2(2, 2));
    touchMove(Spot);
    EXPECT_EQ(settled(), Vec2(2.2f, 1.6f));
    touchUp();
    EXPECT_EQ(settled(), Vec2(2, 2));
    EXPECT_EQ(button->getPosition(), Spot);
    EXPECT_EQ(heard(), "");
}

// The first round refuses the touch by returning false. The second accepts it but cancels it
// inside the hook. Either way the one action left must be the idle one.
TEST_F(ButtonTest, ATouchThatTheHookRefusesOrStopsLeavesNoSquash)
{
    button->setClickAniType(KSButton::ClickAnimation::Squash);
    button->setNormalAniType(KSButton::IdleAnimation::Bounce);
    for (const bool stops : {false, true}) {
        button->setOnTouchAble([&](Node*, KSTouchEvent*) {
            if (stops)
                button->cancelThisTouch();
            return stops;
        });
        tap(Spot);
        runFor(0.3);
        EXPECT_EQ(scale(), Vec2(2, 2)) << stops;
        EXPECT_EQ(button->getActionCount(), 1) << "the idle animation";
        EXPECT_EQ(heard(), "");
    }
}

TEST_F(ButtonTest, ATitleShowsInTheMiddleWhileItHasText)
{
    // A font that cannot be found leaves the button without a title control.
    button->setTitle("Go", "fonts/gone.ttf", 20, Color3::Black);
    EXPECT_EQ(button->getTitleControl(), nullptr);

    button->setTitle("I");
    button->setTitleFontSize(80);
    button->setTitleColor(Blue.rgb());
    EXPECT_TRUE(isNear(pixelAt(Spot), Blue));
    button->setTitle("");
    EXPECT_EQ(pixelAt(Spot), Red);
}

}  // namespace

}  // namespace tavro
