#pragma once

#include "play/support/PlayTest.h"

namespace tavro {

/// Plays the steps of the bath as a child would. With a folder set, each leaves its pictures there.
class Bath : public PlayTest {
protected:
    static constexpr int Game = 2;

    void keepPicturesIn(std::string folder) { m_folder = std::move(folder); }
    void picture(const std::string& name);

    /// Waits for the tool, and puts a finger on it.
    void pickUp(const char* tool);
    /// Where the finger must be for a point of the tool that it holds to lie on `target`.
    Vec2 aim(const char* tool, Vec2 pointInTool, Vec2 target);
    void brushOff(Node& stain);
    void passShampoo(double secondsPerBubble);

    void brush();
    void oil();
    void shampoo();
    void shower();
    void comb();
    void wash();

    static Query nextButton() { return withFile("common/next.png") && touchable(); }
    void shoot();
    void goToStudio();
    void goToEasel(int photos);
    void takeLesson();
    void openTab(const std::string& tab);
    static Query icon(const std::string& tab, int number) { return named(tab + "_pannel/ico01") && withTag(number); }
    static Query sticker(const char* name) { return named(name) && inside(ofClass("Poster")); }
    void place(const std::string& tab, int number);
    void placeOneOfEach();
    /// Presses next, and answers the stars that the game gave.
    int finish(int pet = 1);

private:
    std::string m_folder;
};

}  // namespace tavro
