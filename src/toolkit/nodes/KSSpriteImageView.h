#pragma once

#include "engine/drawables/NineSliceSprite.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro {

/// A KSSprite that stretches its picture to its content size, as a whole or in nine slices. It never loads in the
/// background.
class KSSpriteImageView : public KSSprite {
public:
    KSSpriteImageView();

    static RefPtr<KSSpriteImageView> create();
    /// Null when the file cannot be loaded.
    static RefPtr<KSSpriteImageView> create(const std::string& file, bool premultiplyAlpha = true);

    bool isScale9Enabled() const { return m_picture->isSlicing(); }
    void setScale9Enabled(bool enabled) { m_picture->setSlicing(enabled); }
    Rect getCapInsets() const { return m_picture->getCapInsets(); }
    void setCapInsets(const Rect& insets) { m_picture->setCapInsets(insets); }

    /// While on, the first size that is set stays, whatever sizes and pictures follow.
    void keepContentSize(bool keeps) { m_keepsSize = keeps; }
    void setContentSize(Size size) override;
    /// Notes the file as loaded, and takes its picture's size unless one is kept.
    bool loadTextureAfter(const std::string& file);

    void setBlend(Blend blend) override;
    void setProgram(ShaderProgram* program) override;
    void setFlippedX(bool flipped) override;
    void setFlippedY(bool flipped) override;
    RefPtr<Node> clone(bool copyAll, bool clonePlainChildren) override;
    void describe(NodeDescription& description) const override;

private:
    void showPicture(const SpriteFrame& frame) override;
    bool loadsInBackground() const override { return false; }
    void takePictureSize();
    void resize(Size size);

    RefPtr<NineSliceSprite> m_picture;
    bool m_keepsSize = false;
    std::optional<Size> m_keptSize;
};

}  // namespace tavro
