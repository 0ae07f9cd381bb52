/*
 * Plays the drink maker from the choice of a glass to the finish dialog by touches on a
 * ScriptedPlayer. playToEnd() runs the steps in their order, with pressNext() leading from one
 * stage to the following one. Places are looked up in the scene when they are needed, and waits
 * give it time to settle between touches. The observer is told the name of each notable moment,
 * and ensure() checks the crank, the served glass and the number of bites.
 */
#include "play/walkthroughs/IcedDrinkWalkthrough.h"

#include "engine/core/Text.h"

namespace tavro {

namespace {
constexpr float DragPerGlass = 400;
}  // namespace

Query IcedDrinkWalkthrough::fruit(int number)
{
    return named("fruits") && withTag(number) && touchable();
}

Query IcedDrinkWalkthrough::icon(const char* list, int number)
{
    return named(std::string(list) + "/icon") && withTag(number) && touchable();
}

Vec2 IcedDrinkWalkthrough::middle()
{
    return m_player.locate("touchLayer");
}

Vec2 IcedDrinkWalkthrough::middleCard()
{
    return {placeOf("glass").x, placeOf("oard01").y};
}

// Takes the first match, hidden or not, and does not wait for one to appear. If nothing matches,
// at(0) throws.
Vec2 IcedDrinkWalkthrough::placeOf(const Query& query)
{
    return m_player.findAllEvenHidden(query).at(0)->getWorldPosition();
}

void IcedDrinkWalkthrough::pressNext()
{
    m_player.waitFor(nextButton());
    m_player.wait(0.3);
    m_player.tap(nextButton());
}

void IcedDrinkWalkthrough::chooseGlass(int number)
{
    m_player.tap(middle());
    // Glass 1 needs no drag and glass 3 needs two. Each runs from 200 left of the middle to 200
    // right of it.
    for (int turn = 1; turn < number; ++turn)
        dragSideways(middle() - Vec2(200, 0), DragPerGlass);
    m_player.wait(0.3);
    m_observer("1-glass");
    pressNext();
    m_player.waitFor(fruit(1));
}

void IcedDrinkWalkthrough::pressJuice()
{
    pressNext();
    m_player.wait(1);
    m_observer("2-crank");
    const Vec2 axle = placeOf("rocker");
    m_player.down(axle + Vec2(120, 0));
    m_player.stir(axle, 3);
    m_observer("2-pouring");
    // Stirring counts in both directions: 3 and 1.9 make 4.9, at which the crank must still turn,
    // and a further 0.2 makes 5.1, at which it must have stopped. The finger stays down
    // throughout.
    m_player.stir(axle, -1.9f);
    ensure(m_player.shows(named("rocker") && touchable()), "the crank to turn still");
    m_player.stir(axle, 0.2f);
    ensure(!m_player.shows(named("rocker") && touchable()), "the crank to stop");
    m_player.up();
    m_player.wait(3.2);
    m_observer("2-crab");
    m_player.waitFor(bag());
}

void IcedDrinkWalkthrough::slideToNextColor()
{
    // The negative distance drags to the left, by the width of one card step.
    dragSideways(middleCard(), -CardSpacing);
    m_player.wait(0.5);
}

void IcedDrinkWalkthrough::pipe(float height)
{
    m_player.down(bag());
    m_player.wait(0.2);
    // Measured after the finger has gone down. Adding this to the cream's origin shifts the whole
    // scrubbed area, so that the tip passes over the cream and not the finger.
    const Vec2 fingerFromTip = placeOf("xifu") - placeOf("pz");
    const Node& cream = *m_player.findAllEvenHidden("creamTop").at(0);
    const Size size = cream.getContentSize();
    m_player.scrub(Rect(cream.getWorldPosition() + fingerFromTip, {size.width, size.height * height}), 36);
    if (height < 1)
        m_observer("3-piping");
    m_player.up();
    m_player.wait(0.5);
}

void IcedDrinkWalkthrough::spray(int nozzle, double seconds)
{
    // The number is padded to two digits: 1 gives "nozzle01".
    m_player.down(named(formatText("nozzle%02d", nozzle)) && touchable());
    m_player.wait(seconds);
    m_observer("4-syrup");
    m_player.up();
    m_player.wait(0.3);
}

void IcedDrinkWalkthrough::waitForList(const char* list)
{
    m_player.waitFor(icon(list, 1));
    m_player.wait(0.7);
}

void IcedDrinkWalkthrough::tapIcon(const char* list, int number)
{
    m_player.tap(icon(list, number));
    m_player.wait(1.3);
}

void IcedDrinkWalkthrough::decorate(int decoration, int straw)
{
    waitForList("decorateLayer");
    tapIcon("decorateLayer", decoration);
    m_observer("5-decoration");
    pressNext();
    waitForList("strawLayer");
    tapIcon("strawLayer", straw);
    m_observer("6-straw");
    pressNext();
}

void IcedDrinkWalkthrough::serve()
{
    m_player.waitFor(named("glass") && touchable());
    m_observer("7-tray");
    m_player.drag("glass", placeOf("collision/Node"), 0.6);
    m_player.waitFor(biteLayer());
    ensure(placeOf("glass").distanceTo(placeOf("collision/Node")) < 1, "the glass to stand before the pet");
    m_player.wait(1.4);
    // The observer is called before each tap, so "7-bite0" shows the glass still untouched. After
    // the fourth tap the layer must no longer take touches.
    for (int bite = 0; bite < 4; ++bite) {
        m_observer(formatText("7-bite%d", bite));
        m_player.tap(biteLayer());
        m_player.wait(0.4);
    }
    ensure(!m_player.shows(biteLayer()), "four bites to be all");
    m_player.wait(3.3);
    m_observer("7-cheer");
    m_player.waitFor(ofClass("GameFinishDialog"));
}

void IcedDrinkWalkthrough::dragSideways(Vec2 from, float distance)
{
    m_player.drag(from, from + Vec2(distance, 0), 0.5);
}

void IcedDrinkWalkthrough::playToEnd()
{
    m_player.wait(IntroSeconds);
    chooseGlass(1);
    m_player.tap(fruit(1));
    pressJuice();
    pipe();
    pressNext();
    spray(1, 2.2);
    pressNext();
    decorate(1, 2);
    serve();
}

}  // namespace tavro
