#pragma once

#include "play/ScriptedPlayer.h"

namespace tavro {

/// Plays the makeup salon by touch, a step at a time, for its tests and its benchmark. Each step waits for its turn.
/// Those that end with the next button leave it unpressed.
class SalonWalkthrough final {
public:
    /// Hears the name of each moment that is worth a picture.
    using Observer = std::function<void(const std::string&)>;

    explicit SalonWalkthrough(ScriptedPlayer& player, Observer observer = {});

    static Query nextButton() { return withFile("common/next.png") && touchable(); }
    void pressNext();

    void fillBowl(int base, int ingredient);
    void stir();
    void daubAndWipe();
    void dryHair(int firstButton, int secondButton);
    /// Turns the wheel clockwise by so many sectors, and brushes a band of the hair, in parts of its width.
    void dyeHair(int sectors, float from = 0, float to = 1);
    void drawEyeliner(int style);
    void tapPupil(int style);
    void chooseFacePaint(int style);
    void rubFacePaint();
    void vote(bool rightly);

    /// Each plays from the start of the game, with choices of its own.
    void reachHairColor();
    void reachPupils();
    void reachFacePaint();
    void reachShow();

    /// The pet's canvas for a slot, in the world.
    Rect getCanvasBox(const std::string& slot);

private:
    void note(const std::string& moment) const;
    /// Holds a tool by a child "offset", and answers the way from its tip to the finger.
    Vec2 grabTool(const std::string& name);
    RefPtr<Node> waitForItem(const std::string& list, int number);

    ScriptedPlayer& m_player;
    Observer m_observer;
};

}  // namespace tavro
