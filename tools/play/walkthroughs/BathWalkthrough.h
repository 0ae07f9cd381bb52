#pragma once

#include "play/walkthroughs/Walkthrough.h"

namespace tavro {

/// Plays the steps of the bath by touch, as a child would.
class BathWalkthrough final {
public:
    explicit BathWalkthrough(ScriptedPlayer& player) : m_player(player) {}
    void setObserver(StepObserver observer) { m_observer = std::move(observer); }

    /// Waits for the tool, and puts a finger on it.
    void pickUp(const char* tool);
    /// Where the finger must be for a point of the tool that it holds to lie on `target`.
    Vec2 aim(const char* tool, Vec2 pointInTool, Vec2 target);
    void brushOff(Node& stain);

    void brush();
    void oil();
    void shampoo();
    void shower();
    void comb();
    /// Combs out the tufts that are left, however many.
    void combTheRest();
    void wash();

    void shoot();
    void goToStudio();
    void goToEasel(int photos);
    void takeLesson();
    void openTab(const std::string& tab);
    static Query icon(const std::string& tab, int number) { return named(tab + "_pannel/ico01") && withTag(number); }
    static Query sticker(const char* name) { return named(name) && inside(ofClass("Poster")); }
    void place(const std::string& tab, int number);
    void placeOneOfEach();
    /// Presses next, and waits for the finish dialog.
    void finish();

    /// From the intro to the finish dialog.
    void playToEnd();

private:
    void passShampoo(double secondsPerBubble);

    ScriptedPlayer& m_player;
    StepObserver m_observer = [](const std::string&) {};
};

}  // namespace tavro
