/*
 * Tests the driver of the play tests itself, on plain red squares instead of the game. Each square
 * records the touches that reach it, so a test gives the driver an order, such as a tap, a scrub
 * or a monkey's play, and then reads the square's counters. Runs before a restart are played by
 * inEarlierRun, from which only flushed settings reach the code after it.
 */
#include "engine/actions/Actions.h"
#include "engine/drawables/ColorLayer.h"
#include "engine/drawables/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "play/SceneApplication.h"
#include "play/support/PlayTest.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color4 Red{255, 0, 0, 255};

/// A red square that notes the touches which begin on it.
class Pad final : public ColorLayer {
public:
    Pad(const std::string& name, Vec2 corner) : ColorLayer(Red)
    {
        setName(name);
        setContentSize({100, 100});
        // The corner is the lower left one: a pad at (600, 300) covers 600 to 700 across and 300
        // to 400 up.
        setPosition(corner);

        const auto listener = makeRef<TouchListener>();
        listener->onBegan = [this](const Touch& touch) {
            // Counted before the hit test, so fingers that come down beside the pad count too.
            mostFingers = std::max(mostFingers, EventDispatcher::instance().getTouches().size());
            return worldBoxOf(*this).contains(touch.location);
        };
        listener->onMoved = [this](const Touch& touch) { way.push_back(touch.location); };
        listener->onEnded = [this](const Touch&) { ++lifts; };
        listener->onCancelled = [this](const Touch&) { ++cancels; };
        EventDispatcher::instance().addListener(listener, *this);
    }

    void describe(NodeDescription& description) const override
    {
        ColorLayer::describe(description);
        description.touchable = true;
    }

    // Holds the points of moves only, in their order, not the point where a finger came down.
    std::vector<Vec2> way;
    std::size_t mostFingers = 0;
    int lifts = 0;
    int cancels = 0;
};

class Player : public PlayTest {
protected:
    Player() { setApplication(std::make_unique<SceneApplication>()); }

    // Without a parent the pad goes to the root. The corner is in the coordinates of the holder.
    RefPtr<Pad> addPad(const std::string& name, Vec2 corner, Node* parent = nullptr)
    {
        Node& holder = parent ? *parent : getRoot();
        auto pad = makeRef<Pad>(name, corner);
        holder.addChild(pad);
        return pad;
    }
};

TEST_F(Player, FindsShownNodesByPathClassAndAncestor)
{
    const auto shelf = addPad("shelf", {200, 200});
    const auto cup = addPad("cup", {0, 0}, addPad("row", {10, 10}, shelf).get());
    const auto looseCup = addPad("cup", {600, 200});

    // A path may skip generations: the cup lies in the row, and the row in the shelf. childOf,
    // below, asks for the direct parent and so finds nothing.
    EXPECT_EQ(find("shelf/cup"), cup);
    EXPECT_EQ(find("cup" && !inside(*shelf)), looseCup);
    EXPECT_FALSE(shows("cup" && childOf("shelf")));
    EXPECT_EQ(count(ofClass("Pad")), 4);

    shelf->setVisible(false);
    // The cup in the shelf is itself still visible, but a hidden ancestor hides it.
    EXPECT_EQ(count("cup"), 1);
    EXPECT_EQ(findAllEvenHidden("cup").size(), 2u);
}

TEST_EVERY_SHAPE(Player, WaitsForItsTargetAndHitsIt)
{
    // Waits below the screen until the action places it after two seconds, so a tap that did not
    // wait would miss it.
    const auto pad = addPad("late", {600, -500});
    pad->runAction(sequence(delay(2), place({600, 300})));

    tap("late");
    EXPECT_EQ(pad->lifts, 1);
    EXPECT_NEAR(getTime(), 2, 0.1);
    EXPECT_EQ(colorAt(pad), Red);
    EXPECT_EQ(colorAt({590, 290}), Color4::Black);
    EXPECT_EQ(takePicture().getSize(), getScreenSize());
}

TEST_F(Player, RefusesToTouchWhatAChildCouldNot)
{
    setScreenSize({1024, 768});
    addPad("cut off", {20, 300});
    const auto hidden = addPad("hidden", {600, 300});
    hidden->setVisible(false);

    EXPECT_THAT([&] { tap("cut off"); }, ThrowsMessage<PlayError>(HasSubstr("Off screen")));
    EXPECT_THAT([&] { tap(hidden); }, ThrowsMessage<PlayError>(HasSubstr("Hidden")));
    EXPECT_THAT([&] { tap("absent"); }, ThrowsMessage<PlayError>(HasSubstr("absent")));
}

TEST_F(Player, ScrubsEveryPartOfABox)
{
    const auto pad = addPad("pad", {600, 300});
    // The finger has to be down first, for the pad hears moves only of a touch that began on it.
    down(pad);
    scrub("pad", 20);

    // Checks a grid of 21 by 21 points, edges included, each of which needs a recorded move closer
    // than 15.
    for (int x = 600; x <= 700; x += 5) {
        for (int y = 300; y <= 400; y += 5)
            EXPECT_TRUE(std::ranges::any_of(pad->way, [&](Vec2 point) { return point.distanceTo({x, y}) < 15; }));
    }
}

TEST_F(Player, MovesOnlyTheClockInTheBackground)
{
    const auto pad = addPad("pad", {0, 0});
    pad->runAction(moveBy(10, {1000, 0}));
    wait(1);
    const float reached = pad->getPositionX();

    background();
    tap(pad);
    wait(60);
    foreground();
    runFrame();
    EXPECT_NEAR(getTime(), 61, 0.1);
    // The pad moves 100 a second, so had the action run on in the background, it would have ended
    // near 1000. The tolerance leaves room for the one frame after the return.
    EXPECT_NEAR(pad->getPositionX(), reached, 2);
    EXPECT_EQ(pad->lifts, 0);
}

TEST_F(Player, RestartsWithWhatWasFlushedAndNothingElse)
{
    settings().setInt("prepared", 1);
    inEarlierRun([&] {
        addPad("pad", {0, 0});
        // Becomes 2, which shows that the earlier run also sees what was set before it.
        settings().setInt("flushed", settings().getInt("prepared") + 1);
        settings().flush();
        settings().setInt("unflushed", 3);
    });

    EXPECT_EQ(settings().getInt("flushed"), 2);
    EXPECT_EQ(settings().find("unflushed"), nullptr);
    EXPECT_FALSE(shows("pad"));
}

TEST_F(Player, FailsARunThatCausesAMiss)
{
    std::cout << "The failure below is the one that this test asks for.\n";
    EXPECT_THROW(inEarlierRun([&] { Sprite::create("no/such/picture.png"); }), PlayError);
}

TEST_F(Player, MonkeyRepeatsItselfAndUsesAllItsTricks)
{
    const auto play = [&] {
        const auto pad = addPad("pad", {600, 300});
        const auto forbidden = addPad("forbidden", {200, 300});
        // The seed is fixed, so both runs have to make the same moves.
        Monkey(*this, 7, {.avoided = "forbidden"}).play(120);

        EXPECT_GT(pad->lifts, 20);
        EXPECT_GT(pad->cancels, 0);
        EXPECT_EQ(pad->mostFingers, 3u);
        EXPECT_EQ(forbidden->lifts, 0);
        EXPECT_TRUE(EventDispatcher::instance().getTouches().empty());
        // Sums up a run by the number of its moves and the last point.
        return testing::PrintToString(pad->way.size()) + testing::PrintToString(pad->way.back());
    };
    // The settings carry the first run's result over the restart, so it has to be flushed.
    inEarlierRun([&] {
        settings().setString("way", play());
        settings().flush();
    });
    EXPECT_EQ(play(), settings().getString("way"));
}

}  // namespace
}  // namespace tavro
