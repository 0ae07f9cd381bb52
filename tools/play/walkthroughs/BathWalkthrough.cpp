/*
 * Plays the bath from the first tool to the finish dialog by touches on a ScriptedPlayer. In a
 * tool step, pickUp() puts the finger down, aim() works out where the finger must go for a part of
 * the tool to reach its target, and up() ends the touch. The steps depend on what the earlier ones
 * left in the scene, so they run in the order of wash() and playToEnd(). On the way, ensure()
 * checks what the scene should show, and the observer is told the name of each notable moment.
 */
#include "play/walkthroughs/BathWalkthrough.h"

namespace tavro {

namespace {

// Keeps the center and moves each edge by the margin. A negative margin shrinks: with -4, a box of
// 100 by 60 becomes 92 by 52.
Rect grown(const Rect& box, float margin)
{
    return Rect::around(box.center(), {box.width + 2 * margin, box.height + 2 * margin});
}

}  // namespace

void BathWalkthrough::pickUp(const char* tool)
{
    // The finger goes down on the tool's "offset" child, which aim() takes as the place where the
    // tool is held.
    m_player.down(m_player.waitFor(named(tool) && touchable())->getChildByName("offset"));
    m_player.wait(0.15);
}

Vec2 BathWalkthrough::aim(const char* tool, Vec2 pointInTool, Vec2 target)
{
    const auto node = m_player.waitFor(tool);
    // Adds to the target the way from the tool's point to the finger. With "offset" at (100, 200),
    // the point at (90, 150) and the target at (300, 300), the finger belongs at (310, 350). Only
    // the difference counts, so it does not matter where the tool is at the moment.
    return target + node->getChildByName("offset")->getWorldPosition() - node->toWorldSpace(pointInTool);
}

void BathWalkthrough::brushOff(Node& stain)
{
    const Rect box = worldBoxOf(stain);
    // Aiming the box's origin is enough, since every other point of the box needs the same shift;
    // the size stays as it is.
    m_player.scrub(Rect(aim("brush", m_player.find("brush/p")->getPosition(), box.origin()), box.size()), 36);
}

void BathWalkthrough::brush()
{
    m_player.waitFor(named("brush") && touchable());
    m_player.wait(0.5);
    m_observer("01-stains");
    pickUp("brush");
    const auto stains = m_player.findAll("stain");
    ensure(stains.size() == 3, "three stains");
    for (const auto& stain : stains)
        brushOff(*stain);
    m_player.up();
    m_player.waitUntilGone("brush", 1);
}

void BathWalkthrough::oil()
{
    pickUp("hair_s");
    const Vec2 nozzle = m_player.find("hair_s/p")->getPosition() + Vec2(38, 0);
    // The stains are canvases as well and are excluded by name. Hidden areas count too.
    const auto areas = m_player.findAllEvenHidden(ofClass("KSCanvas") && !named("stain"));
    ensure(areas.size() == 4, "four areas to oil");
    for (const auto& area : areas) {
        const Rect box = grown(worldBoxOf(*area), -4);
        m_player.scrub(Rect(aim("hair_s", nozzle, box.origin()), box.size()), 30);
    }
    m_observer("02-oil");
    m_player.up();
    m_player.waitUntilGone("hair_s", 1);
}

// Holds the tool's spout over each child of the bubble layer for the given time. The finger must
// already be down: shampoo() makes two passes within one touch, the second one slower.
void BathWalkthrough::passShampoo(double secondsPerBubble)
{
    const Vec2 spout = m_player.find("xzq")->getContentSize().center() - Vec2(5, 15);
    for (const auto& bubble : m_player.findAllEvenHidden(childOf("bubblelayer"))) {
        const Vec2 place = aim("xzq", spout, bubble->getWorldPosition());
        m_player.move(place);
        m_player.move(place + Vec2(1, 0));
        m_player.wait(secondsPerBubble);
    }
}

void BathWalkthrough::shampoo()
{
    pickUp("xzq");
    passShampoo(0.03);
    m_observer("03-shampoo");
    passShampoo(0.08);
    m_player.up();
    m_player.waitUntilGone("xzq", 1);
}

void BathWalkthrough::shower()
{
    // Taken once, and all strokes are relative to it: with the middle at 480 the finger goes to x
    // 670, then 520, then 290.
    const float middle = m_player.locate(ofClass("Role")).x;
    pickUp("shower");
    m_player.slide({middle + 190, 300});
    m_player.slide({middle + 40, 300}, 1.2);
    m_observer("04-shower");
    ensure(m_player.find("shower")->getPositionY() >= 571, "the shower to stay above the pet");
    m_player.slide({middle - 190, 300}, 1.8);
    m_player.up();
    m_player.waitUntilGone("shower", 2);
}

void BathWalkthrough::comb()
{
    m_player.waitFor(named("comb") && touchable());
    m_player.wait(1.5);
    m_observer("05-tufts");
    ensure(m_player.count("roan") == 5, "five tufts");
    combTheRest();
}

void BathWalkthrough::combTheRest()
{
    pickUp("comb");
    // Looks for a tuft anew in each round, so one that a stroke has missed is tried again. Fifteen
    // strokes allow three for each of the five tufts that comb() expects; the limit keeps a tuft
    // that never yields from looping forever, and the check below then fails.
    for (int stroke = 0; stroke < 15 && m_player.shows("roan"); ++stroke) {
        const Vec2 place = aim("comb", {2, 91}, m_player.find("roan")->getWorldPosition());
        m_player.move(place);
        m_player.slide(place - Vec2(0, 80), 0.1);
        m_player.wait(0.3);
    }
    ensure(!m_player.shows("roan"), "every tuft to be combed");
    m_player.up();
    m_player.waitUntilGone("game01", 2);
}

void BathWalkthrough::wash()
{
    brush();
    oil();
    shampoo();
    shower();
    comb();
}

void BathWalkthrough::goToStudio()
{
    m_player.waitFor(nextButton());
    m_player.wait(0.1);
    m_observer("06-wardrobe");
    m_player.tap(nextButton());
    m_player.waitFor(named("camera") && touchable());
}

void BathWalkthrough::shoot()
{
    m_player.tap(named("camera") && touchable());
    m_player.wait(0.6);
    ensure(!m_player.shows(nextButton()), "the next button to be hidden still");
    m_observer("07-photo");
    m_player.waitFor(nextButton(), 2);
}

void BathWalkthrough::goToEasel(int photos)
{
    goToStudio();
    // With several photos, the next button that one photo brought up must be hidden again 0.6
    // seconds after the next tap on the camera, or the check in shoot() fails.
    for (int photo = 0; photo < photos; ++photo)
        shoot();
    m_observer("08-studio");
    m_player.tap(nextButton());
    m_player.waitFor(sticker("role") && atRest() && touchable());
}

void BathWalkthrough::takeLesson()
{
    m_player.wait(0.5);
    m_observer("09-lesson");
    const Vec2 pet = m_player.locate(sticker("role"));
    m_player.drag(pet, pet - Vec2(0, 25));
    // Waits for the handle to be at rest because its place is stored here and used for the drag
    // only after a further pause.
    const Vec2 handle = m_player.locate(named("big") && touchable() && atRest());
    m_player.wait(0.3);
    m_observer("10-handle");
    m_player.drag(handle, handle + Vec2(8, 6));
    m_player.waitFor(named("orn/prop") && touchable());
}

void BathWalkthrough::openTab(const std::string& tab)
{
    m_player.tap(named("ui/" + tab + "/prop") && touchable());
    // It unfolds, and the first time it also rolls to its start.
    m_player.wait(1);
}

void BathWalkthrough::place(const std::string& tab, int number)
{
    m_player.tap(icon(tab, number));
    m_player.wait(0.5);
}

void BathWalkthrough::placeOneOfEach()
{
    for (const char* tab : {"posterbg", "title", "orn"}) {
        // Checked before each tab, so the button must stay hidden until all three have been used;
        // the wait after the loop expects it then.
        ensure(!m_player.shows(nextButton()), "the next button to be hidden still");
        openTab(tab);
        place(tab, 2);
        m_observer(std::string("11-") + tab);
    }
    m_player.waitFor(nextButton(), 1);
}

void BathWalkthrough::finish()
{
    m_player.tap(nextButton());
    m_player.wait(0.8);
    m_observer("12-unveiling");
    // The pauses add up: this moment is 2.7 seconds after next was pressed.
    m_player.wait(1.9);
    m_observer("13-sign");
    m_player.waitFor(ofClass("GameFinishDialog"), 4.5);
}

void BathWalkthrough::playToEnd()
{
    wash();
    goToEasel(1);
    takeLesson();
    placeOneOfEach();
    finish();
}

}  // namespace tavro
