/*
 * Opens and closes a popup menu and checks where its buttons stand, which of them show and what is
 * heard. The menu unfolds from its main button towards the middle of the screen, with a row
 * sideways and a column up or down. Its buttons move over time, so each test runs frames for a
 * moment before it reads their places.
 */
#include "framework/menus/TRPopupMenu.h"
#include "support/NodesTest.h"
#include "toolkit/nodes/KSButton.h"

namespace tavro {
namespace {

class PopupMenu : public NodesTest {
protected:
    static constexpr int Main = 3101;
    static constexpr int Fixed = 125;
    static constexpr int Right = 1;
    static constexpr int FarRight = 2;
    static constexpr int Down = 3;

    /// A menu with its main button at `corner`: a fixed button first in the column, two in the row, one more in the
    /// column. Every button is 100 wide and high, and the space between them 10.
    RefPtr<TRPopupMenu> addMenu(Vec2 corner)
    {
        // The callback leaves a note for each click, which the tests read back with heard().
        auto menu = TRPopupMenu::create(note("click"));
        menu->setMainButton(red, corner, Main, {}, 100);
        menu->addFixedVerticalButton(red, Fixed);
        menu->addHorizontalButton(red, Right);
        menu->addHorizontalButton(red, FarRight);
        menu->addVerticalButton(red, Down);
        return addToScene(menu);
    }

    /// The main button's picture while the menu is open.
    const std::string opened = writePicture("red_opened.png", Image(100, 100, Blue));

    // These read the button by its tag and fail hard on an absent one, so a test that expects a
    // button to be gone asks the menu directly.
    static Vec2 at(const TRPopupMenu& menu, int tag) { return menu.getButtonByTag(tag)->getPosition(); }
    static bool shows(const TRPopupMenu& menu, int tag) { return menu.getButtonByTag(tag)->isVisible(); }
};

TEST_F(PopupMenu, OpensTowardsTheMiddleAndKeepsItsFixedButtonOut)
{
    // This is near the upper left corner, so the row opens to the right and the column downwards.
    // One step is 110, a button's 100 and the space of 10.
    const Vec2 corner{100, 668};
    const auto menu = addMenu(corner);
    EXPECT_FALSE(shows(*menu, Right));
    // While the menu is closed, a button of the row waits hidden at the main button's place.
    EXPECT_EQ(at(*menu, Right), corner);
    EXPECT_TRUE(shows(*menu, Fixed));
    EXPECT_EQ(at(*menu, Fixed), corner + Vec2(0, -110));
    // The lower order keeps the row's buttons behind the main button as they come out.
    EXPECT_LT(menu->getButtonByTag(FarRight)->getZOrder(), menu->getButtonByTag(Main)->getZOrder());

    tap(corner);
    runFor(0.3);
    EXPECT_TRUE(menu->isOpened());
    EXPECT_EQ(heard(), "click");
    EXPECT_EQ(at(*menu, Right), corner + Vec2(110, 0));
    EXPECT_EQ(at(*menu, FarRight), corner + Vec2(220, 0));
    EXPECT_EQ(at(*menu, Fixed), corner + Vec2(0, -110));
    // The fixed button holds the first place in the column, so this one is two steps down.
    EXPECT_EQ(at(*menu, Down), corner + Vec2(0, -220));
    EXPECT_TRUE(shows(*menu, Down));

    menu->closeMenu(false, false);
    runFor(0.3);
    EXPECT_FALSE(shows(*menu, Down));
    // Closing hides the rest of the column, while the fixed button keeps both its place and its
    // visibility.
    EXPECT_TRUE(shows(*menu, Fixed));
    EXPECT_EQ(at(*menu, Fixed), corner + Vec2(0, -110));

    // Near the lower right corner both directions turn round: the row goes left and the column up.
    const Vec2 otherCorner{1263, 100};
    const auto mirrored = addMenu(otherCorner);
    mirrored->openMenu(false);
    runFor(0.3);
    EXPECT_EQ(at(*mirrored, FarRight), otherCorner + Vec2(-220, 0));
    EXPECT_EQ(at(*mirrored, Down), otherCorner + Vec2(0, 220));
}

TEST_F(PopupMenu, ClosesOnATouchElsewhereAndLetsItThrough)
{
    const auto below = addSprite({700, 300});
    below->setOnClick(note("below"));
    const auto menu = addMenu({100, 668});
    menu->setAutoCloseMenu(true);
    menu->openMenu(false);
    runFor(0.3);

    // The one touch has two effects: it closes the menu, and it still reaches the sprite
    // underneath.
    tap({700, 300});
    EXPECT_FALSE(menu->isOpened());
    EXPECT_EQ(heard(), "click below");
}

TEST_F(PopupMenu, ARemovedButtonLeavesAfterTheMenuHasClosed)
{
    const auto menu = addMenu({100, 668});
    menu->openMenu(false);
    runFor(0.3);

    // The menu counts the button out and starts to close at once, but the button itself stays
    // findable until the closing is over. Code that looks it up by tag in between still gets it.
    menu->removeItem(Right);
    EXPECT_FALSE(menu->isOpened());
    EXPECT_EQ(menu->getHorizontalButtonCount(), 1);
    EXPECT_NE(menu->getButtonByTag(Right), nullptr);
    runFor(0.6);
    EXPECT_EQ(menu->getButtonByTag(Right), nullptr);

    menu->openMenu(false);
    runFor(0.3);
    // The remaining button takes the first place of the row, 100 + 110 = 210.
    EXPECT_EQ(at(*menu, FarRight), Vec2(210, 668)) << "the row closes up";
}

}  // namespace
}  // namespace tavro
