#pragma once

#include "play/walkthroughs/Walkthrough.h"

namespace tavro {

/// Plays the makeup salon by touch, a step at a time, for its tests and its benchmark. Each step waits for its turn.
/// Those that end with the next button leave it unpressed.
class SalonWalkthrough final {
public:
    explicit SalonWalkthrough(ScriptedPlayer& player, StepObserver observer = {});

    void pressNext();

    void fillBowl(int base, int ingredient);
    void stir();
    void dipIntoDish();
    void daub();
    void wipe();
    void dryHair(int firstButton, int secondButton);
    /// Clockwise, once it has stopped spinning.
    void turnWheel(int sectors);
    /// Brushes a share of the hair's width, from the left.
    void dyeHair(float share = 1);
    void drawEyeliner(int style);
    void tapPupil(int style);
    void chooseFacePaint(int style);
    void rubFacePaint();
    /// Answers whether the vote counts as right, as any does in a tie.
    bool vote(bool rightly);

    /// Each plays from the start of the game, with choices of its own.
    void reachHairColor();
    void reachPupils();
    void reachFacePaint();
    void reachShow();
    /// From the intro to the finish dialog.
    void playToEnd();

    /// The middle of the pet's canvas for a slot.
    Vec2 locateCanvas(const std::string& slot);
    /// Holds a tool by its child "offset", and answers the way from its tip to the finger.
    Vec2 grabTool(const std::string& name);
    /// Brings an item of a list into its window, and answers where it lies.
    Vec2 scrollTo(const std::string& list, int number);

private:
    void note(const std::string& moment) const;
    RefPtr<Node> findCanvas(const std::string& slot);
    void rubCanvas(const std::string& slot, Vec2 grip, float share = 1);
    Rect getFaceBox();
    void rubFaceUntil(const std::string& what, const ScriptedPlayer::Condition& isDone);

    ScriptedPlayer& m_player;
    StepObserver m_observer;
};

}  // namespace tavro
