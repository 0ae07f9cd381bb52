#pragma once

#include "framework/dialogs/TRModalDialogEx.h"
#include "services/GameNumber.h"
#include "toolkit/layout/KSLayerJson.h"

namespace tavro {

/// Ends every mini-game. With stars, the pet cheers, a heart lights for each, and one button leads to the map. With
/// none, it sulks and the child may try again.
class GameFinishDialog final : public TRModalDialogEx {
public:
    GameFinishDialog(KSLayerJson& layout, int stars, GameNumber game);

    /// Its content lies around its origin, so put that in the middle. Null when the layout cannot be loaded.
    static RefPtr<GameFinishDialog> create(int stars, GameNumber game);

    void setBtnEnable(bool enabled);
    void onEnterTransitionFinished() override;

private:
    void doShowMaskLayer() override;
    void addPet();
    void arrangeButtons();
    void succeedWay();
    void faildWay();
    /// An OK button leads to the map, the other kind into the game again.
    void registerTouch(KSSprite* button, bool ok);

    KSLayerJson& m_layout;
    int m_stars;
    GameNumber m_game;
    bool m_success;
    int m_litHearts = 0;
    bool m_clicked = false;
    RefPtr<KSSprite> m_firstButton;
    RefPtr<KSSprite> m_secondButton;
    RefPtr<Node> m_backing;
};

}  // namespace tavro
