/*
 * Drives horizontal and vertical scroll lists with simulated touches and a stepped clock, then
 * compares where the list comes to rest. A test builds the list, moves it by a drag, a page call
 * or a change of entries, and lets time run before it reads the position, because flings and page
 * turns are animated. Callbacks leave words in a shared record that the test reads back, which
 * shows their number and order. A scroll to the left gives negative positions, while a vertical
 * list moves up through positive ones.
 */
#include "support/NodesTest.h"

#include "toolkit/scroll/KSHScrollLayer.h"
#include "toolkit/scroll/KSVScrollLayer.h"

#include <cmath>

namespace tavro {

namespace {

/// A horizontal list of entries 100 wide, behind a window of three. Ten of them give the range -700 to 0.
class ScrollTest : public NodesTest {
protected:
    static constexpr Rect Window{200, 250, 300, 100};

    // Options that must be in force during initialisation, such as paging, have to be set on the
    // list before this call. The stop callback leaves "stop" in the record, so a test that counts
    // other words must replace it first.
    void build(std::size_t count = 10, const KSScrollLayer::ItemOptions& options = {})
    {
        list->initWithItems(KSScrollItem::create(std::vector(count, red), 0, 300, 1), Window, options);
        scene().addChild(list);
        list->setOnScrollStoped([this](KSScrollLayer*) { note("stop")(nullptr, nullptr); });
    }

    /// A drag from the middle of the window that lasts `seconds` in all.
    void swipe(float distance, double seconds)
    {
        // One frame is taken off so that the whole gesture, not just its movement, comes to
        // `seconds`. The duration matters because it decides how far a fling goes.
        drag(Window.center(), Window.center() + Vec2(distance, 0), seconds - FrameSeconds);
    }

    // Half a second lets the fling, snap or page turn finish. Rounding then removes the
    // animation's float error, so callers can compare with EXPECT_EQ. It reads only x, so a
    // vertical list needs its own check.
    float rest() { return runFor(0.5), std::round(list->getPositionX()); }
    Node& entry(int index) const { return *list->getItem(index)->getContentNode(); }

    // Not const, because some tests replace it with a vertical list.
    RefPtr<KSScrollLayer> list = KSHScrollLayer::create();
};

// The multiple depends on the time taken: 0.08 seconds gives three lengths, 0.12 gives two, and
// 0.25 or more gives one. A drag of 30 is too short to be multiplied, while 31 travels 93.
TEST_F(ScrollTest, AQuickDragFlingsByWholeMultiplesOfItsLength)
{
    build();
    struct Case {
        float distance;
        double seconds;
        float travelled;
    };
    for (const auto& [distance, seconds, travelled] :
         {Case{-150, 0.12, -300}, Case{-150, 0.25, -150}, Case{-150, 0.4, -150}, Case{-30, 0.08, -30},
          Case{-31, 0.08, -93}, Case{50, 0.12, 100}}) {
        // Starting at -200 keeps all the results, from -500 to -100, inside the range of -700 to
        // 0, so the ends of the list do not distort them.
        list->setPositionX(-200);
        swipe(distance, seconds);
        EXPECT_EQ(rest(), -200 + travelled) << distance << " in " << seconds;
        // Expecting a single word in every round also proves that one swipe reports one stop.
        EXPECT_EQ(heard(), "stop");
    }
}

// The drag alone leads from -500 to -650, so a multiplied fling must cross the end at -700.
// Without the limit the list runs 50 too far before it returns.
TEST_F(ScrollTest, AFlingPastTheEndOvershootsUnlessTheListIsLimited)
{
    build();
    for (const bool limited : {false, true}) {
        list->setLimitScroll(limited);
        list->setPositionX(-500);
        swipe(-150, 0.05);
        float farthest = 0;
        // The position is sampled on each frame, since the overshoot is gone once the list rests
        // and both cases then read -700.
        for (int frame = 0; frame < 30; ++frame, runFrame())
            farthest = std::min(farthest, list->getPositionX());
        EXPECT_NEAR(farthest, limited ? -700 : -750, 0.5);
        EXPECT_EQ(rest(), -700);
    }
}

// The touch moves 60 to the right but the list only 55: the first 50 count in full, and the next
// 10, made beyond the end, count half. The 40 upwards are ignored by a horizontal list.
TEST_F(ScrollTest, BeyondItsEndTheListResistsAndSnapsBack)
{
    build();
    touchDown(Spot);
    touchMove(Spot + Vec2(50, 40));
    touchMove(Spot + Vec2(60, 40));
    EXPECT_EQ(list->getPosition(), Vec2(55, 0));
    runFor(0.3);
    touchUp();
    EXPECT_EQ(rest(), 0);

    // The first space of 20 and the permitted overshoot of 5 add up to the stop at 25. At the
    // other end the space of 30 extends -700 to -730.
    list->setScrollFirstLastSpace(20, 30);
    list->setLimitScroll(true, 5, 0);
    touchDown(Spot);
    touchMove(Spot + Vec2(200, 0));
    EXPECT_EQ(list->getPositionX(), 25);
    EXPECT_EQ(list->getLastPagePosition(), Vec2(-730, 0));
}

// Clipping and hit tests must follow the fixed window, not the moving list. The window covers
// columns 200 to 499, so 199 and 500 are the first ones outside it.
TEST_F(ScrollTest, TheWindowClipsAndTakesTouchesWhereverTheListIs)
{
    build(10, {.clickAble = true, .clip = true});
    int clicked = -1;
    list->setOnItemClick([&](Node* node, KSTouchEvent*) { clicked = list->getItemIndex(node); });
    list->setPositionX(-400);

    for (const int x : {199, 200, 499, 500})
        EXPECT_EQ(pixelAt({x, 300}), x == 200 || x == 499 ? Red : Color4::Black) << x;
    // At -400 entries also lie under both of these points, hidden by the clip: entry 8 at x 600
    // and entry 3 at x 150. Neither may scroll the list or be clicked.
    drag({600, 300}, {500, 300}, 0.4);
    tap({150, 300});
    EXPECT_EQ(std::tuple(rest(), clicked), std::tuple(-400, -1));
    // The point is 150 into the window, and 150 + 400 = 550 falls in entry 5.
    tap({350, 300});
    EXPECT_EQ(clicked, 5);
}

// Ten entries in pages of three make four pages. A drag of 100, a third of the window, springs
// back, and 101 turns the page.
TEST_F(ScrollTest, PagesTurnOnALongDragAndDriveTheIndicator)
{
    list->setPaging(true);
    build();
    const auto dots = KSTrackBar::create();
    list->setPageChangedTrackbar(dots);
    std::vector<std::pair<int, int>> turns;
    list->setOnPageChange([&](KSScrollLayer*, int page, int previous) { turns.emplace_back(page, previous); });

    swipe(-100, 0.4);
    EXPECT_EQ(rest(), 0);
    swipe(-101, 0.4);
    EXPECT_EQ(rest(), -300);
    EXPECT_EQ(list->getCurrentPageFirstItem(), list->getItem(3));
    EXPECT_EQ(std::tuple(dots->getCount(), dots->getSelectedIndex()), std::tuple(4, 1));

    // Page 9 is held to the last page, 3. Its position of -900 lies past the -700 that bounds free
    // scrolling, because pages start at whole multiples of the window.
    list->showPage(9);
    EXPECT_EQ(rest(), -900);
    // Without the animation the position is right at once, so no time is run here. The next page
    // after the last is the first.
    list->setIsPageScrollAni(false);
    list->showNextPage();
    EXPECT_EQ(list->getPositionX(), 0);
    // Pairs hold the new page and then the previous one. The drag that sprang back left no entry.
    EXPECT_EQ(turns, (std::vector<std::pair<int, int>>{{1, 0}, {3, 1}, {0, 3}}));
}

// A remainder of 4 in a window of 100 does not open a page, but 6 does. The same slack leaves a
// list of length 4 with no page at all, and a window of width 0 must give 0 rather than a division
// by zero.
TEST_F(ScrollTest, PagesAreCountedWithSomeSlackAndNeverBelowNone)
{
    struct Case {
        float length, window, pages;
    };
    for (const auto& [length, window, pages] :
         {Case{204, 100, 2}, Case{206, 100, 3}, Case{4, 100, 0}, Case{100, 0, 0}}) {
        const auto sprite = KSSprite::create();
        list->initWithItems({KSScrollItem::create(sprite, length, 10)}, {0, 0, window, 10}, {});
        EXPECT_EQ(list->getPageCount(), pages) << length;
    }

    // A list built from no sub nodes must ignore page calls and stay where it was placed.
    list = KSVScrollLayer::create();
    list->setPosition({10, 20});
    list->initWithSubNodes(false);
    scene().addChild(list);
    list->showPrevPage();
    runFor(0.5);
    EXPECT_EQ(std::tuple(list->getPageCount(), list->getCurrentPage()), std::tuple(0, 0));
    EXPECT_EQ(list->getPosition(), Vec2(10, 20));
    EXPECT_EQ(list->getCurrentPageFirstItem(), nullptr);
}

// Entry 1 ends at 200, which is its scroll position. Entry 8 would give 900 but is held at 700,
// the length of 1000 less the window of 300. The sign is the only difference between the
// directions.
TEST_F(ScrollTest, AnEntrysScrollPositionStopsAtTheEndOfTheListBothWays)
{
    build();
    EXPECT_EQ(std::tuple(list->getItemScrollPosition(1), list->getItemScrollPosition(8)), std::tuple(-200, -700));

    list = KSVScrollLayer::create();
    list->initWithItems(KSScrollItem::create(std::vector(10, red), 0, 0, 1), {0, 0, 100, 300}, {});
    EXPECT_EQ(std::tuple(list->getItemScrollPosition(1), list->getItemScrollPosition(8)), std::tuple(200, 700));
}

// The string has one mark per entry: '#' is visible, 'o' is loaded but hidden, '.' is not loaded.
// Page 2 therefore shows entries 3 to 11, its own three and three on either side.
TEST_F(ScrollTest, ALazyListLoadsThePageAndItsNeighbours)
{
    KSScrollItem::List items;
    for (int index = 0; index < 15; ++index)
        items.push_back(KSScrollItem::create(KSSprite::spriteWithoutLoad(red).get(), 100, 100));
    list->initWithItems(items, Window, {.lazyLoad = true});
    const auto shown = [&] {
        std::string marks;
        for (int index = 0; index < 15; ++index)
            marks += entry(index).isVisible()                                 ? '#'
                     : dynamic_cast<KSSprite&>(entry(index)).isSpriteLoaded() ? 'o'
                                                                              : '.';
        return marks;
    };

    scene().addChild(list);
    EXPECT_EQ(shown(), "######.........");
    list->showPage(2);
    EXPECT_EQ(shown(), "ooo#########...");
    // Only the page itself stays visible here, but what was loaded earlier is kept.
    list->showPageAndHideOther(4);
    EXPECT_EQ(shown(), "oooooooooooo###");
}

// Removal and insertion are animated, so parents, tags and positions are checked only after time
// has run. The stop callback is cleared to leave "done" as the only word.
TEST_F(ScrollTest, EntriesMakeRoomAndCloseGaps)
{
    build(3, {.itemSpacing = 10});
    const auto done = [this](KSScrollLayer*) { note("done")(nullptr, nullptr); };
    list->setOnScrollStoped({});
    // A weak pointer, so that the test itself does not keep the removed node alive.
    const WeakPtr removed = &entry(0);
    list->removeItem(&entry(0), 0.2f, true, done);
    rest();
    EXPECT_FALSE(removed);
    EXPECT_EQ(std::tuple(entry(1).getTag(), entry(1).getPositionX()), std::tuple(1, 310));

    const auto sprite = addSprite({0, 280});
    // The newcomer waits 0.1 seconds and travels for 0.2. After 0.2 it still belongs to the scene,
    // and the list adopts it on arrival.
    EXPECT_EQ(list->insertItem(1, KSScrollItem::create(sprite, 120, 100), 0.2f, done, 0.1f), Vec2(360, 280));
    runFor(0.2);
    EXPECT_EQ(sprite->getParent(), &scene());
    rest();
    EXPECT_EQ(sprite->getParent(), list.get());
    EXPECT_EQ(sprite->getSavedPosition(), Vec2(360, 280));
    // The entry behind has moved from 310 by the newcomer's width of 120. The minimum of -50 fits
    // a content of 350, three widths and 30 of spacing, in a window of 300.
    EXPECT_NEAR(list->getItem(2)->getContentBase()->getSavedPosition().x, 430, 0.01);
    EXPECT_EQ(list->getMinPosition(), -50);
    EXPECT_EQ(heard(), "done done");

    // The stranger carries the tag of entry 0, so a removal that matched by tag would take the
    // wrong entry. Index 3 is one past the end and is ignored too.
    const auto stranger = Node::create();
    stranger->setTag(0);
    list->removeItem(stranger.get(), 0);
    list->removeItem(3, 0);
    EXPECT_EQ(list->getItemCount(), 3);
}

// The selected entry is removed before another is chosen, so changing the selection must cope with
// an old index that no longer exists.
TEST_F(ScrollTest, SurvivesStaleSelectionsAndRebuildingFromItsOwnItems)
{
    build(3);
    list->setBackground(KSSprite::create(blue).get(), 0, 0);
    list->setSelectedItem(2);
    list->removeItem(2, 0);
    list->setSelectedItem(7);
    list->setSelectedItem(1);
    EXPECT_TRUE(list->getItem(1)->getContentBase()->isSelected());
    EXPECT_EQ(list->getItem(-1), nullptr);

    // The list's own entries are the input, so they must survive the clearing of the old content.
    // Entry 1 then has its centre at 200 + 30 + 100 + 50 = 380.
    list->initWithItems(list->getItems(), Window, {.firstOffset = 30});
    runFrame();
    // A null background removes the present one, which leaves the two entries as the only
    // children.
    list->setBackground(nullptr, 0, 0);
    EXPECT_EQ(list->getChildCount(), 2);
    EXPECT_EQ(entry(1).getPositionX(), 380);
}

// A resume without a pause must not be saved up and cancel the pause that follows.
TEST_F(ScrollTest, APausedListStandsStillUntilShortlyAfterTheLastResume)
{
    build();
    list->resumeScroll();
    list->pauseScroll();
    swipe(-100, 0.4);
    EXPECT_EQ(rest(), 0);

    list->resumeScroll();
    // The delayed resume must survive this call. It takes effect between 0.05 and 0.15 seconds
    // after the request.
    list->stopAllActions();
    runFor(0.05);
    EXPECT_TRUE(list->isScrollPaused());
    runFor(0.1);
    swipe(-100, 0.4);
    EXPECT_EQ(rest(), -100);
}

// Children are added out of order and must be sorted from the top down. A height reaches to the
// next entry, 120, and the last is 60 + 50 = 110. The total of 590 less the window of 300 puts the
// maximum 290 above the start at 100.
TEST_F(ScrollTest, AVerticalListOfSubNodesScrollsUnderItsEntriesAndKeepsItsBackground)
{
    list = KSVScrollLayer::create();
    list->setPosition({250, 100});
    list->setContentSize({100, 300});
    for (const int y : {0, 240, -240, 120, -120})
        addSprite({50, y}, list)->setOnClick(note("entry"));
    const auto background = Sprite::create(blue);
    list->getProtectedNode()->addChild(background, 0, KSScrollLayer::BackgroundTag);
    list->initWithSubNodes(true);
    list->lockLayerJsonBackground();
    scene().addChild(list);

    EXPECT_EQ(entry(1).getPositionY(), 120);
    EXPECT_EQ(std::tuple(list->getItem(0)->getHeight(), list->getItem(4)->getHeight()), std::tuple(120, 110));
    EXPECT_EQ(std::tuple(list->getMinPosition(), list->getMaxPosition()), std::tuple(100, 390));

    // The drag begins on the centre of entry 1, which has a click handler, yet it must count as a
    // scroll only. The background holds its world position while the list moves by 100.
    drag({300, 220}, {340, 320}, 0.4);
    EXPECT_EQ(list->getPosition(), Vec2(250, 200));
    EXPECT_EQ(background->getWorldPosition(), Vec2(300, 250));
    EXPECT_EQ(heard(), "");

    // The second page begins after three entries of 120, so it lies at 100 + 360 = 460, beyond the
    // free maximum of 390.
    list->setPaging(true);
    drag({300, 220}, {300, 330}, 0.4);
    rest();
    EXPECT_NEAR(list->getPositionY(), 460, 0.01);
}

using TrackBarTest = NodesTest;

// A cell is as wide as the wider picture, so three cells of 20 with gaps of 5 give 70. The dots of
// 10 are centred in them and start at 5, 30 and 55, the columns that are sampled.
TEST_F(TrackBarTest, TheMarkerStandsInForTheSelectedDot)
{
    const auto bar = addToScene(KSTrackBar::create());
    bar->setCount(2);
    bar->setSpriteFile(writePicture("dot.png", Image(10, 10, Red)), writePicture("on.png", Image(20, 10, Blue)), 1, 5);
    bar->setCount(3);
    bar->setAnchor({});
    const auto dots = [&] { return std::vector{pixelAt({5, 5}), pixelAt({30, 5}), pixelAt({55, 5})}; };
    EXPECT_EQ(bar->getContentSize(), Size(70, 10));
    EXPECT_EQ(dots(), (std::vector{Red, Blue, Red}));

    bar->setSelectIndex(2);
    // Index 3 is out of range and leaves 2 selected. The original is then hidden, so the pixels
    // prove that the clone took over the state.
    bar->setSelectIndex(3);
    const auto copy = addToScene(bar->clone(false, false));
    bar->setVisible(false);
    EXPECT_EQ(dots(), (std::vector{Red, Red, Blue}));

    copy->removeFromParent();
    bar->setVisible(true);
    // The count falls below the selected index 2, and the marker must still find its way to the
    // one cell left.
    bar->setCount(1);
    bar->setSelectIndex(0);
    EXPECT_EQ(dots(), (std::vector{Blue, Color4::Black, Color4::Black}));
}

}  // namespace

}  // namespace tavro
