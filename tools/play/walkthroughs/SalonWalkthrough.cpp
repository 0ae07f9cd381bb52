#include "play/walkthroughs/SalonWalkthrough.h"

#include "engine/core/Text.h"

namespace tavro {

namespace {

constexpr Vec2 PencilGrip{30, -50};

Rect shifted(const Rect& box, Vec2 offset)
{
    return {box.origin() + offset, box.size()};
}

}  // namespace

SalonWalkthrough::SalonWalkthrough(ScriptedPlayer& player, Observer observer)
    : m_player(player), m_observer(std::move(observer))
{
}

void SalonWalkthrough::note(const std::string& moment) const
{
    if (m_observer)
        m_observer(moment);
}

void SalonWalkthrough::pressNext()
{
    m_player.tap(nextButton());
}

Rect SalonWalkthrough::getCanvasBox(const std::string& slot)
{
    const auto canvas = m_player.findAllEvenHidden(named(slot) && ofClass("KSCanvas")).at(0);
    return canvas->getNodeToWorld().apply(Rect({}, canvas->getContentSize()));
}

Vec2 SalonWalkthrough::grabTool(const std::string& name)
{
    const auto tool = m_player.waitFor(named(name) && touchable());
    const Node& grip = *tool->getChildByName("offset");
    m_player.down(grip.getWorldPosition());
    const Node* tip = tool->getChildByName("shot");
    return tip ? grip.getPosition() - tip->getPosition() : Vec2();
}

RefPtr<Node> SalonWalkthrough::waitForItem(const std::string& list, int number)
{
    return m_player.waitFor(inside(list) && inside("roll") && withTag(number) && touchable() && atRest());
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

void SalonWalkthrough::daubAndWipe()
{
    m_player.down(named("plasterLayer/plaster") && touchable());
    const Rect face = Rect::around(m_player.find("roleLayer/face")->getWorldPosition(), {380, 300});
    m_player.slide(face.center() + Vec2(120, 80));
    m_player.slide(face.center() + Vec2(-120, 80));
    m_player.up();
    m_player.wait(1);
    note("daub");

    // The pet does not always hold still.
    const auto rubUntil = [&](const std::string& what, const ScriptedPlayer::Condition& isDone) {
        for (int pass = 0; pass < 5 && !isDone(); ++pass)
            m_player.scrub(face, 36, isDone);
        m_player.up();
        m_player.waitUntil(what, isDone, 1);
    };
    m_player.down(face.center());
    rubUntil("a covered face", [&] { return m_player.shows(withFile("clock/clock")); });
    m_player.wait(1.5);
    note("clock");

    m_player.waitFor(named("towel") && touchable());
    note("towel");
    grabTool("towel");
    rubUntil("a clean face", [&] { return !m_player.shows(named("towel") && touchable()); });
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

void SalonWalkthrough::dyeHair(int sectors, float from, float to)
{
    const Query wheel = named("colorUI/color") && touchable() && atRest();
    if (sectors != 0) {
        m_player.down(m_player.locate(wheel) + Vec2(90, 0));
        m_player.stir("colorUI/color", static_cast<float>(sectors) / 12);
        m_player.up();
    }
    m_player.waitFor(wheel);

    const Vec2 grip = grabTool("brush");
    const Rect hair = shifted(getCanvasBox("dress10"), grip);
    const Rect band{hair.x + from * hair.width, hair.y, (to - from) * hair.width, hair.height};
    m_player.slide(band.origin());
    m_player.scrub(band, 20);
    note("dye");
    m_player.up();
}

void SalonWalkthrough::drawEyeliner(int style)
{
    const Vec2 pencil = waitForItem("eyelashLayer", style)->getWorldPosition();
    m_player.down(pencil);
    m_player.slide(pencil - Vec2(150, 0));
    m_player.wait(1);
    note("pencil");
    for (int pass = 0; pass < 4 && (pass == 0 || !m_player.shows(nextButton())); ++pass) {
        for (const char* eye : {"eye02", "eye01"})
            m_player.scrub(shifted(getCanvasBox(eye), PencilGrip), 20);
        m_player.wait(0.4);
    }
    note("eyeliner");
    m_player.up();
}

void SalonWalkthrough::tapPupil(int style)
{
    m_player.tap(waitForItem("cooleyesLayer", style)->getWorldPosition());
}

void SalonWalkthrough::chooseFacePaint(int style)
{
    m_player.tap(waitForItem("faceLayer", style)->getWorldPosition());
}

void SalonWalkthrough::rubFacePaint()
{
    const Vec2 grip = grabTool("penLayer");
    for (int pass = 0; pass < 4 && (pass == 0 || !m_player.shows(nextButton())); ++pass) {
        m_player.scrub(shifted(getCanvasBox("paint"), grip), 22);
        m_player.wait(0.4);
    }
    note("paint");
    m_player.up();
}

void SalonWalkthrough::vote(bool rightly)
{
    m_player.waitFor(named("touchLayer") && touchable());
    const auto pets = m_player.findAll(ofClass("Role") && inside("playerLayer"));
    const bool leftWins = pets.at(0)->getTag() > pets.at(1)->getTag();
    m_player.tap(leftWins == rightly ? "rate_UI/button01" : "rate_UI/button02");
}

void SalonWalkthrough::reachHairColor()
{
    fillBowl(3, 2);
    pressNext();
    stir();
    daubAndWipe();
    dryHair(2, 3);
    pressNext();
}

void SalonWalkthrough::reachPupils()
{
    reachHairColor();
    dyeHair(-2);
    pressNext();
    drawEyeliner(4);
    pressNext();
}

void SalonWalkthrough::reachFacePaint()
{
    reachPupils();
    tapPupil(2);
    tapPupil(3);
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

}  // namespace tavro
