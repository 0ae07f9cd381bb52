/*
 * Plays the pearl hunt by fetching the key first and then the pearls, the nearest one each time.
 * collect() is the common step: it swims to the place, opens its box if one shows, and taps the
 * prize until it is gone. Strokes and taps are repeated until the scene shows their effect, within
 * a limit.
 */
#include "play/walkthroughs/PearlHuntWalkthrough.h"

#include "services/Common.h"

#include <algorithm>

namespace tavro {

namespace {
constexpr Vec2 AbovePlace{0, 170};
constexpr float CloseEnough = 45;
/// The pet gets past the reef at this height.
constexpr float OpenWater = 620;
}  // namespace

PearlHuntWalkthrough::PearlHuntWalkthrough(ScriptedPlayer& player, StepObserver observer)
    : m_player(player), m_observer(std::move(observer))
{
}

void PearlHuntWalkthrough::waitForClock()
{
    m_player.waitFor(named("time_w") && withText("179"));
}

Node& PearlHuntWalkthrough::findPlace(const Query& sprite)
{
    return *m_player.waitFor(sprite)->getParent()->getParent();
}

Vec2 PearlHuntWalkthrough::getPetPosition()
{
    return m_player.waitFor(ofClass("P006Role"))->getWorldPosition();
}

void PearlHuntWalkthrough::swimTo(const Node& place)
{
    const Rect view = Rect::around(Common::getVisibleRect().center(), Common::getVisibleSize() * 0.8f);
    // Asked anew on each call and measured in the place's own space, like AbovePlace, so a moving
    // view does not disturb it.
    const auto petAtPlace = [&] { return place.toNodeSpace(getPetPosition()); };
    for (int stroke = 0; stroke < 40 && petAtPlace().distanceTo(AbovePlace) > CloseEnough; ++stroke) {
        const Vec2 goal = place.toWorldSpace(AbovePlace);
        // A goal outside the middle 80% of the visible area is approached instead: the tap goes to
        // its side of that area, at the height of open water.
        m_player.tap(view.contains(goal) ? goal : view.clamp({goal.x, OpenWater}));
        Vec2 before;
        // Waits until the pet moves by no more than 1 within 0.1 seconds, so that the next stroke
        // is aimed from where it came to rest.
        do {
            before = petAtPlace();
            m_player.wait(0.1);
        } while (petAtPlace().distanceTo(before) > 1);
    }
}

void PearlHuntWalkthrough::tapUntil(const Node& place, const char* sprite, const ScriptedPlayer::Condition& done)
{
    // The condition is asked before the first tap, so nothing is tapped if it already holds. After
    // eight taps without effect it throws.
    for (int attempt = 0; !done(); ++attempt) {
        if (attempt == 8)
            throw PlayError(formatText("The %s of %s does not answer", sprite, place.getName().c_str()));
        m_player.tap(named(sprite) && inside(place));
        m_player.wait(0.8);
    }
}

void PearlHuntWalkthrough::openBox(const Node& place)
{
    tapUntil(place, "box", [&] { return m_player.shows(named("cover") && inside(place)); });
}

void PearlHuntWalkthrough::collect(const Node& place, const char* prize)
{
    swimTo(place);
    if (m_player.shows(named("box") && inside(place)))
        openBox(place);
    m_observer(place.getName());
    tapUntil(place, prize, [&] { return !m_player.shows(named(prize) && inside(place)); });
}

void PearlHuntWalkthrough::playToEnd()
{
    waitForClock();
    findAllPearls();
}

void PearlHuntWalkthrough::findAllPearls()
{
    collect(findPlace("items/key"), "key");
    m_observer("key-flight");
    m_player.waitFor(withFile("boxes/lock/01.png"));
    // The camera returns.
    m_player.wait(3.5);

    const auto distance = [this](const auto& pearl) { return getPetPosition().distanceTo(pearl->getWorldPosition()); };
    // The nearest pearl is chosen anew each time, since the pet has moved meanwhile. min() needs a
    // range that is not empty, hence the question first.
    while (m_player.shows("items/pearl"))
        collect(*std::ranges::min(m_player.findAll("items/pearl"), {}, distance)->getParent()->getParent(), "pearl");
    m_player.waitFor("button_01");
}

}  // namespace tavro
