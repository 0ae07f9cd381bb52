/*
 * Sends key releases to two toolbars, one behind the other, and checks who reacts. Both write to
 * the same text, so its contents show which bar took a press and which button it chose. The steps
 * build on each other, and the waits between them let the pause after a press run out.
 */
#include "engine/input/EventDispatcher.h"
#include "framework/menus/TRToolbar.h"
#include "support/PlatformTest.h"
#include "toolkit/nodes/KSButton.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

class Toolbars : public PlatformTest {
protected:
    // Releasing the key is what counts as a press here, so no key goes down first.
    void press(Key key)
    {
        EventDispatcher::instance().releaseKey(key);
        runFrame();
    }

    std::string heard;
    const std::string picture = writePicture("button.png", Image(80, 80, Color4::White));
};

// One test alone, since the pause after a press outlasts a test.
TEST_F(Toolbars, OnlyTheFrontOneTakesAPressAndItChoosesItsBackButtonInOrder)
{
    addToScene(TRToolbar::createBackKey([this] { heard += "screen "; }));
    const auto front =
        TRToolbar::create([this](Node* button, KSTouchEvent*) { heard += std::to_string(button->getTag()) + " "; });
    front->addButton(picture, {100, 100}, ButtonTag::Close);
    KSButton* second = front->addButton(picture, {300, 100}, ButtonTag::SecondBack);
    addToScene(front);
    runFor(1);

    press(Key::Back);
    // This press falls into the pause after the first one, so it adds nothing.
    press(Key::Back);
    EXPECT_EQ(heard, "3105 ") << "one click, and the screen behind keeps still";

    runFor(0.9);
    // The other button is still enabled, yet it is not clicked instead: the bar settles on this
    // one first, and the press ends there.
    second->setEnabled(false, false);
    press(Key::Back);
    EXPECT_EQ(heard, "3105 ") << "a disabled back button uses up the press";

    runFor(0.9);
    // A hidden bar no longer takes the press, so it goes on to the screen's bar behind.
    front->setVisible(false);
    press(Key::Back);
    EXPECT_EQ(heard, "3105 screen ");

    // Empties the list, so that the check below sees the menu key's request alone.
    takeRequests();
    front->setVisible(true);
    runFor(0.9);
    press(Key::Menu);
    EXPECT_THAT(takeRequests(), testing::ElementsAre("16 "));
}

}  // namespace
}  // namespace tavro
