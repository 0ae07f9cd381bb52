#pragma once

#include "framework/dialogs/TRModalDialog.h"
#include "toolkit/layout/KSLayerJson.h"

namespace tavro {

class Texture;

/// Shows a captured picture in a frame from a layout file, after a flash. The layout has the layers "mainLayer" and
/// "pic", the sprite "bg", perhaps "close", any nodes whose names begin with "button", and the animations "aniFlash",
/// "aniShow" and "aniClose".
class TRSnapshotLayerJson final : public TRModalDialog {
public:
    TRSnapshotLayerJson(KSLayerJson& layout, KSSprite& picture);

    /// A null parent means the running scene. Both answer null when the layout or the picture is not usable.
    static TRSnapshotLayerJson* snapShow(const std::string& layoutFile, const RefPtr<Texture>& texture, Node* parent,
                                         int zOrder);
    static TRSnapshotLayerJson* snapShow(const std::string& layoutFile, const std::string& imageFile, Node* parent,
                                         int zOrder);

    /// Hears the buttons, and "close" whenever the frame closes.
    void setOnButtonClick(TouchHook callback);
    void setButtonLabelString(const std::string& labelName, const std::string& text);
    KSLayerJson* getLayerJson() const { return &m_layout; }
    KSSprite* getPictureSprite() const { return &m_picture; }

private:
    void doShowMaskLayer() override {}
    void doHideMaskLayer() override;
    void doShowAnimation(Animation type) override;
    void doCloseAnimation(Animation type) override;
    void doEventClosed() override;
    void doCloseHide() override {}
    void playThen(const std::string& animation, std::function<void()> onEnd);

    KSLayerJson& m_layout;
    KSSprite& m_picture;
    TouchHook m_onButtonClick;
};

}  // namespace tavro
