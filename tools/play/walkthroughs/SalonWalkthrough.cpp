/*
 * Plays the salon through touches, and waits for named nodes before it acts on them. The reach
 * methods form a chain in which each plays the one before it and then adds its own steps, and
 * playToEnd() closes it with the votes. Tools are held across calls: grabTool() leaves the finger
 * down, the rubbing moves it, and the step that grabbed the tool ends with the finger up. The
 * observer hears of moments in between, some of them while a tool is still held.
 */
#include "play/walkthroughs/SalonWalkthrough.h"

#include "engine/core/Text.h"
#include "games/p001/Vote.h"

#include <cmath>

namespace tavro {

namespace {

// The way from the pencil's tip to the finger, as grabTool() works out for other tools. The pencil
// comes from a list instead, so it is fixed here.
constexpr Vec2 PencilGrip{30, -50};
constexpr int RowPitch = 26;
constexpr int MostPasses = 5;
constexpr float ListMiddle = 314;
// With the middle at 314, an item counts as in the window from y 64 to y 564.
constexpr float ListReach = 250;

}  // namespace

SalonWalkthrough::SalonWalkthrough(ScriptedPlayer& player, StepObserver observer)
    : m_player(player), m_observer(std::move(observer))
{
}

void SalonWalkthrough::note(const std::string& moment) const
{
    // The observer is optional, and calling an empty std::function would throw.
    if (m_observer)
        m_observer(moment);
}

void SalonWalkthrough::pressNext()
{
    m_player.tap(nextButton());
}

RefPtr<Node> SalonWalkthrough::findCanvas(const std::string& slot)
{
    return m_player.findAllEvenHidden(named(slot) && ofClass("KSCanvas")).at(0);
}

Vec2 SalonWalkthrough::locateCanvas(const std::string& slot)
{
    const auto canvas = findCanvas(slot);
    return canvas->toWorldSpace(canvas->getContentSize().center());
}

void SalonWalkthrough::rubCanvas(const std::string& slot, Vec2 grip, float share)
{
    // In the canvas's own space, so that the rows stay in place on a pet that moves.
    const auto canvas = findCanvas(slot);
    const Size size = canvas->getContentSize();
    for (int row = 0; row * RowPitch < static_cast<int>(size.height); ++row) {
        for (const float part : {0.03f, 0.5f, 0.97f}) {
            const float x = (row % 2 == 0 ? part : 1 - part) * share * size.width;
            m_player.move(canvas->toWorldSpace({x, row * RowPitch}) + grip);
        }
    }
}

// The finger stays down, and the caller lifts it. With "offset" at (10, 40) and "shot" at (-20,
// 90) the answer is (30, -50). A tool without a "shot" gives zero.
Vec2 SalonWalkthrough::grabTool(const std::string& name)
{
    const auto tool = m_player.waitFor(named(name) && touchable());
    const Node& grip = *tool->getChildByName("offset");
    m_player.down(grip.getWorldPosition());
    const Node* tip = tool->getChildByName("shot");
    return tip ? grip.getPosition() - tip->getPosition() : Vec2();
}

Vec2 SalonWalkthrough::scrollTo(const std::string& list, int number)
{
    const Query item = inside(list) && inside("roll") && withTag(number) && touchable() && atRest();
    const auto locateItem = [&] { return m_player.waitFor(item)->getWorldPosition(); };
    Vec2 place = locateItem();
    // An item at y 700 is 386 from the middle, so the finger drags 200 down. The place is read
    // again after each drag, once the item is at rest. After ten drags the last place is returned,
    // even if it is out of reach.
    for (int pass = 0; pass < 2 * MostPasses && std::abs(place.y - ListMiddle) > ListReach; ++pass) {
        m_player.drag(Vec2(place.x, ListMiddle), Vec2(place.x, ListMiddle + (place.y < ListMiddle ? 200 : -200)), 1);
        place = locateItem();
    }
    return place;
}

void SalonWalkthrough::fillBowl(int base, int ingredient)
{
    m_player.tap(named(formatText("a_%02d/icon", base)) && touchable());
    m_player.wait(1.6);
    note("pour");
    m_player.drag(named(formatText("b_%02d/icon", ingredient)) && touchable(), "bowlLayer/bowl");
    m_player.waitFor(nextButton());
}

void SalonWalkthrough::stir()
{
    m_player.waitFor(named("stick") && touchable());
    m_player.wait(0.5);
    note("stir");
    m_player.down(m_player.locate("bowlLayer/plaster") + Vec2(100, 0));
    m_player.stir("bowlLayer/plaster", 7, 0.5);
    m_player.up();
}

// The box is built around the face's present place, so callers ask for it again rather than keep
// it.
Rect SalonWalkthrough::getFaceBox()
{
    return Rect::around(m_player.waitFor("roleLayer/face")->getWorldPosition(), {380, 300});
}

// Expects the finger to be down, and lifts it. The condition is awaited once more after the lift,
// since it may come true a little later than the last rub.
void SalonWalkthrough::rubFaceUntil(const std::string& what, const ScriptedPlayer::Condition& isDone)
{
    // The pet does not always hold still.
    for (int pass = 0; pass < MostPasses && !isDone(); ++pass)
        m_player.scrub(getFaceBox(), 36, isDone);
    m_player.up();
    m_player.waitUntil(what, isDone, 1);
}

void SalonWalkthrough::dipIntoDish()
{
    m_player.down(named("plasterLayer/plaster") && touchable());
    m_player.slide(getFaceBox().center() + Vec2(120, 80));
    m_player.slide(getFaceBox().center() + Vec2(-120, 80));
    m_player.up();
    m_player.wait(1);
    note("daub");
}

void SalonWalkthrough::daub()
{
    m_player.down(getFaceBox().center());
    rubFaceUntil("a covered face", [&] { return m_player.shows(withFile("clock/clock")); });
    m_player.wait(1.5);
    note("clock");
}

void SalonWalkthrough::wipe()
{
    m_player.waitFor(named("towel") && touchable());
    note("towel");
    // The grip is not needed, because the rubbing goes by the face's box and not by the towel's
    // tip.
    grabTool("towel");
    rubFaceUntil("a clean face", [&] { return !m_player.shows(named("towel") && touchable()); });
}

void SalonWalkthrough::dryHair(int firstButton, int secondButton)
{
    m_player.tap(named(formatText("hairstyleUI/button_%02d", firstButton)) && touchable());
    note("buttons");
    m_player.tap(formatText("hairstyleUI/button_%02d", secondButton));
    m_player.wait(1.5);
    note("hood");
    m_player.waitFor(nextButton());
}

void SalonWalkthrough::turnWheel(int sectors)
{
    const Query wheel = named("colorUI/color") && touchable() && atRest();
    m_player.down(m_player.locate(wheel) + Vec2(90, 0));
    // The cast keeps the fraction: in whole numbers, -2 / 12 would be 0 and the wheel would not
    // turn.
    m_player.stir("colorUI/color", static_cast<float>(sectors) / 12);
    m_player.up();
    m_player.waitFor(wheel);
}

void SalonWalkthrough::dyeHair(float share)
{
    rubCanvas("dress10", grabTool("brush"), share);
    note("dye");
    m_player.up();
}

void SalonWalkthrough::drawEyeliner(int style)
{
    const Vec2 pencil = scrollTo("eyelashLayer", style);
    m_player.down(pencil);
    // Draws the pencil out of the list before it goes to the eyes.
    m_player.slide(pencil - Vec2(150, 0));
    m_player.wait(1);
    note("pencil");
    // The first pass covers both eyes even if the next button already shows. Further passes, up to
    // five in all, run while it does not.
    for (int pass = 0; pass < MostPasses && (pass == 0 || !m_player.shows(nextButton())); ++pass) {
        for (const char* eye : {"eye02", "eye01"})
            rubCanvas(eye, PencilGrip);
        m_player.wait(0.4);
    }
    note("eyeliner");
    m_player.up();
}

void SalonWalkthrough::tapPupil(int style)
{
    m_player.tap(scrollTo("cooleyesLayer", style));
}

void SalonWalkthrough::chooseFacePaint(int style)
{
    m_player.tap(scrollTo("faceLayer", style));
}

void SalonWalkthrough::rubFacePaint()
{
    const Vec2 grip = grabTool("penLayer");
    for (int pass = 0; pass < MostPasses && (pass == 0 || !m_player.shows(nextButton())); ++pass) {
        rubCanvas("paint", grip);
        m_player.wait(0.4);
    }
    note("paint");
    m_player.up();
}

bool SalonWalkthrough::vote(bool rightly)
{
    m_player.waitFor(named("touchLayer") && touchable());
    const auto pets = m_player.findAll(ofClass("Role") && inside("playerLayer"));
    const int lead = pets.at(0)->getTag() - pets.at(1)->getTag();
    // With tags 8 and 5 the lead is 3, so a right vote taps button01 and a wrong one button02. In
    // a tie either button counts as right.
    m_player.tap((lead > 0) == rightly ? "rate_UI/button01" : "rate_UI/button02");
    return rightly || lead == 0;
}

void SalonWalkthrough::reachHairColor()
{
    // fillBowl() and dryHair() end with the next button, so a press follows them. The steps
    // between them lead on without one.
    fillBowl(3, 2);
    pressNext();
    stir();
    dipIntoDish();
    daub();
    wipe();
    dryHair(2, 3);
    pressNext();
}

void SalonWalkthrough::reachPupils()
{
    reachHairColor();
    turnWheel(-2);
    dyeHair();
    pressNext();
    drawEyeliner(4);
    pressNext();
}

void SalonWalkthrough::reachFacePaint()
{
    reachPupils();
    tapPupil(2);
    tapPupil(3);
    // tapPupil() does not wait for the next button, so the wait is here.
    m_player.waitFor(nextButton());
    note("pupils");
    pressNext();
}

void SalonWalkthrough::reachShow()
{
    reachFacePaint();
    chooseFacePaint(2);
    rubFacePaint();
    pressNext();
}

void SalonWalkthrough::playToEnd()
{
    reachShow();
    for (int round = 0; round < p001::RoundCount; ++round)
        vote(true);
    m_player.waitFor("button_01");
}

}  // namespace tavro
