#pragma once

#include "play/walkthroughs/Walkthrough.h"

namespace tavro {

/// Plays the iced-drink maker by touch, a step at a time.
class IcedDrinkWalkthrough final {
public:
    explicit IcedDrinkWalkthrough(ScriptedPlayer& player) : m_player(player) {}
    void setObserver(StepObserver observer) { m_observer = std::move(observer); }

    static constexpr double IntroSeconds = 3.2;
    static constexpr float CardSpacing = 320;

    static Query bag() { return named("cream") && touchable(); }
    static Query biteLayer() { return named("touchLayer") && touchable(); }
    static Query fruit(int number);
    static Query icon(const char* list, int number);
    Vec2 middle();
    Vec2 middleCard();
    Vec2 placeOf(const Query& query);

    void pressNext();
    void chooseGlass(int number);
    void pressJuice();
    void slideToNextColor();
    /// The cream comes out below the finger. `height` is the part of the cream to cover, from the top or the bottom.
    void pipe(float height = 1);
    void spray(int nozzle, double seconds);
    void waitForList(const char* list);
    void tapIcon(const char* list, int number);
    void decorate(int decoration, int straw);
    /// Up to the finish dialog.
    void serve();

    /// From the intro to the finish dialog.
    void playToEnd();

private:
    /// Too slowly for a fling.
    void dragSideways(Vec2 from, float distance);

    ScriptedPlayer& m_player;
    StepObserver m_observer = [](const std::string&) {};
};

}  // namespace tavro
