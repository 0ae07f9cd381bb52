#pragma once

#include "engine/drawables/Sprite.h"
#include "framework/menus/TRToolbar.h"

namespace tavro {

/// A viewer for captured pictures that needs no layout: it builds its frame from two pictures, lays itself out for an
/// upright or a level screen, and can be shown again and again.
class TRSnapshotLayer final : public KSLayer {
public:
    TRSnapshotLayer(RefPtr<Sprite> frame, TouchHook onButtonClick);

    /// Null when the frame's picture cannot be loaded.
    static RefPtr<TRSnapshotLayer> create(TouchHook onButtonClick);

    /// With ButtonTag::Close it is the close button; the others stand in a row under the picture.
    KSButton* addButton(const std::string& file, int tag, const TRButtonStyle& style = {}, Vec2 position = {});
    void setScaleToWidth(float scale) { m_scaleToScreen.x = scale; }
    void setScaleToHeight(float scale) { m_scaleToScreen.y = scale; }
    Sprite* getSnapshotSprite() const { return m_picture; }

    void snapShow(Node* node, const Rect& rect, bool withFlash, bool pixelSize);
    void snapShow(Node* node, bool withFlash, bool pixelSize) { snapShow(node, {}, withFlash, pixelSize); }
    void snapShow(const std::string& imageFile, bool withFlash);
    void show(const RefPtr<Texture>& texture, bool withFlash);
    /// With `notify`, the callback hears a click on the close button.
    void hide(bool notify);

    void onButtonClick(Node* button, KSTouchEvent* event);
    void setControlVisibleEnabled(bool on);
    void playCameraEffect();
    void onCameraEffectEnded() { setControlVisibleEnabled(true); }

    void onEnter() override;

private:
    void layOutFrame(bool upright);
    void layOutPicture(bool upright);
    void layOutButtons();

    TouchHook m_onButtonClick;
    RefPtr<Sprite> m_frame;
    RefPtr<Sprite> m_picture;
    RefPtr<Sprite> m_flash;
    KSButton* m_closeButton = nullptr;
    std::vector<KSButton*> m_buttons;
    Vec2 m_scaleToScreen;
    bool m_firstEntry = true;
};

}  // namespace tavro
