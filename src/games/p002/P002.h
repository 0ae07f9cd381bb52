#pragma once

#include "app/scenes/NVPBaseExtension.h"

namespace tavro {

class Role;

namespace p002 {

class Step;

/// The bath. The pet is brushed, oiled, foamed, showered, combed, dressed and photographed, and the photo is made into
/// a poster. The scene runs these steps in order, and holds what they share.
class P002 final : public NVPBaseExtension {
public:
    P002();
    ~P002() override;

    static RefPtr<Node> createSceneNode(void* data) { return build<P002>(data); }
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::Bath; }

    /// The undressed pet in the tub.
    Role& getBathPet() const { return *m_bathPet; }

    void endCurrentStep() { stepEnd(getCurrentStep()); }
    void startNextStep();
    /// Sets the next step up behind a black flash, after `onCovered`, and begins it when the flash is over.
    void flashToNextStep(std::function<void()> onCovered);

    /// Plays a timeline of the layout beside any others. `shift` displaces its positions.
    void playTimeline(const std::string& name, std::function<void()> onLastFrame = {}, Vec2 shift = {});
    /// Takes the finger away.
    void stopTip();
    void placeBanner(bool atTop);

    void addStar() { ++m_stars; }
    void finishGame();

    void onExit() override;

private:
    bool init() override;
    /// Whether the layout has every tool, with the points by which it is held and works, and the foam they wash off.
    bool hasTools() const;
    /// Whether the layout has the easel, the poster's stage and tools, the sticker lists and the sign on which the
    /// poster is hung.
    bool hasPosterParts() const;
    bool putPetInTub();
    void createSteps();
    Step& getStep(int number) const;

    void startGame() override { startNextStep(); }
    void onNextBtnClickedCallback() override;
    void stepInit(int step) override;
    void stepBegin(int step) override;
    void stepEnd(int step) override;

    RefPtr<Role> m_bathPet;
    std::vector<RefPtr<Step>> m_steps;
    int m_stars = 1;
};

}  // namespace p002

}  // namespace tavro
