/*
 * Plays the bath through the screen, by finding nodes, moving a finger and waiting for what should
 * follow. The steps have to come in the order of the game: the wash, the studio with its photos,
 * the easel with its lesson, the decorations and the finish. A tool is held from pickUp() until
 * up(), and aim() in between turns a place on the pet into a place for the finger. Most steps end
 * by waiting for something to appear or vanish, which readies the next one.
 */
#include "play/bath/BathPlay.h"

#include "data/progress/GiftData.h"
#include "play/NodeFacts.h"

namespace tavro {

namespace {

// A negative margin shrinks the box about its center: with -4, a width of 100 becomes 92.
Rect grown(const Rect& box, float margin)
{
    return Rect::around(box.center(), {box.width + 2 * margin, box.height + 2 * margin});
}

}  // namespace

void Bath::picture(const std::string& name)
{
    if (!m_folder.empty())
        screenshot(m_folder + "/" + name);
}

void Bath::pickUp(const char* tool)
{
    // The finger goes down on the tool's "offset" child and stays there, so the caller has to lift
    // it with up().
    down(waitFor(named(tool) && touchable())->getChildByName("offset"));
    wait(0.15);
}

Vec2 Bath::aim(const char* tool, Vec2 pointInTool, Vec2 target)
{
    const auto node = waitFor(tool);
    // The tool keeps its distance to the finger, so the target is shifted by the gap between
    // "offset" and the wanted point. With "offset" at (300, 200), the point at (260, 230) and the
    // target (500, 400), the finger belongs at (540, 370).
    return target + node->getChildByName("offset")->getWorldPosition() - node->toWorldSpace(pointInTool);
}

void Bath::brushOff(Node& stain)
{
    const Rect box = worldBoxOf(stain);
    // The whole box is shifted by what its origin needs, so that the brush's point, not the
    // finger, sweeps over the stain.
    scrub(Rect(aim("brush", find("brush/p")->getPosition(), box.origin()), box.size()), 36);
}

void Bath::brush()
{
    waitFor(named("brush") && touchable());
    wait(0.5);
    picture("01-stains");
    pickUp("brush");
    const Nodes stains = findAll("stain");
    ASSERT_EQ(stains.size(), 3u);
    for (const auto& stain : stains)
        brushOff(*stain);
    up();
    waitUntilGone("brush", 1);
}

void Bath::oil()
{
    pickUp("hair_s");
    const Vec2 nozzle = find("hair_s/p")->getPosition() + Vec2(38, 0);
    // The areas to oil may still be invisible, so hidden nodes are searched too, and the stains,
    // which may be canvases as well, are left out.
    const Nodes areas = findAllEvenHidden(ofClass("KSCanvas") && !named("stain"));
    ASSERT_EQ(areas.size(), 4u);
    for (const auto& area : areas) {
        const Rect box = grown(worldBoxOf(*area), -4);
        scrub(Rect(aim("hair_s", nozzle, box.origin()), box.size()), 30);
    }
    picture("02-oil");
    up();
    waitUntilGone("hair_s", 1);
}

void Bath::passShampoo(double secondsPerBubble)
{
    const Vec2 spout = find("xzq")->getContentSize().center() - Vec2(5, 15);
    for (const auto& bubble : findAllEvenHidden(childOf("bubblelayer"))) {
        const Vec2 place = aim("xzq", spout, bubble->getWorldPosition());
        move(place);
        // The small step gives a second move with the spout already at the bubble.
        move(place + Vec2(1, 0));
        wait(secondsPerBubble);
    }
}

void Bath::shampoo()
{
    pickUp("xzq");
    // A quick pass first, for a picture of the half-done state, then a slower one that has to
    // finish every bubble.
    passShampoo(0.03);
    picture("03-shampoo");
    passShampoo(0.08);
    up();
    waitUntilGone("xzq", 1);
}

void Bath::shower()
{
    const float middle = locate(ofClass("Role")).x;
    pickUp("shower");
    slide({middle + 190, 300});
    slide({middle + 40, 300}, 1.2);
    picture("04-shower");
    // The finger is at a height of 300, but the shower itself must not come down below 571.
    EXPECT_GE(find("shower")->getPositionY(), 571);
    slide({middle - 190, 300}, 1.8);
    up();
    waitUntilGone("shower", 2);
}

void Bath::comb()
{
    waitFor(named("comb") && touchable());
    wait(1.5);
    picture("05-tufts");
    EXPECT_EQ(count("roan"), 5);
    pickUp("comb");
    // A tuft is looked up anew for each stroke, since those combed out are gone. The limit of 15
    // strokes for five tufts turns a stuck one into a failure below instead of an endless loop.
    for (int stroke = 0; stroke < 15 && shows("roan"); ++stroke) {
        const Vec2 place = aim("comb", {2, 91}, find("roan")->getWorldPosition());
        move(place);
        slide(place - Vec2(0, 80), 0.1);
        wait(0.3);
    }
    EXPECT_FALSE(shows("roan"));
    up();
    waitUntilGone("game01", 2);
}

void Bath::wash()
{
    brush();
    oil();
    shampoo();
    shower();
    comb();
}

void Bath::goToStudio()
{
    waitFor(nextButton());
    wait(0.1);
    picture("06-wardrobe");
    tap(nextButton());
    waitFor(named("camera") && touchable());
}

void Bath::shoot()
{
    tap(named("camera") && touchable());
    wait(0.6);
    // The next button is away while a photo is taken, and its return marks the end.
    EXPECT_FALSE(shows(nextButton()));
    picture("07-photo");
    waitFor(nextButton(), 2);
}

void Bath::goToEasel(int photos)
{
    goToStudio();
    for (int photo = 0; photo < photos; ++photo)
        shoot();
    picture("08-studio");
    tap(nextButton());
    // A place read while the sticker still moves would be out of date by the time of the drag.
    waitFor(sticker("role") && atRest() && touchable());
}

void Bath::takeLesson()
{
    wait(0.5);
    picture("09-lesson");
    const Vec2 pet = locate(sticker("role"));
    // The lesson goes on when its gesture has been made: first the pet is moved, which brings up
    // the handle, then the handle is dragged. The tab becoming touchable shows that the lesson is
    // over.
    drag(pet, pet - Vec2(0, 25));
    const Vec2 handle = locate(named("big") && touchable() && atRest());
    wait(0.3);
    picture("10-handle");
    drag(handle, handle + Vec2(8, 6));
    waitFor(named("orn/prop") && touchable());
}

void Bath::openTab(const std::string& tab)
{
    tap(named("ui/" + tab + "/prop") && touchable());
    // It unfolds, and the first time it also rolls to its start.
    wait(1);
}

void Bath::place(const std::string& tab, int number)
{
    tap(icon(tab, number));
    wait(0.5);
}

void Bath::placeOneOfEach()
{
    for (const char* tab : {"posterbg", "title", "orn"}) {
        // The next button has to stay away until all three tabs have been used.
        EXPECT_FALSE(shows(nextButton()));
        openTab(tab);
        place(tab, 2);
        picture(std::string("11-") + tab);
    }
    waitFor(nextButton(), 1);
}

int Bath::finish(int pet)
{
    tap(nextButton());
    wait(0.8);
    picture("12-unveiling");
    wait(1.9);
    picture("13-sign");
    // The gift level is read after the final dialog has appeared, so that it includes what this
    // game gave.
    waitFor(ofClass("GameFinishDialog"), 4.5);
    return GiftData::getInstance()->getGiftLevel(pet);
}

}  // namespace tavro
