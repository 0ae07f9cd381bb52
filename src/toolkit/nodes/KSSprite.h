#pragma once

#include "engine/drawables/Sprite.h"
#include "toolkit/nodes/KSNode.h"

namespace tavro {

/// The toolkit's picture. It remembers its file, so it can load that later, let go of it, or swap it for a variant.
class KSSprite : public KSNode<Sprite> {
public:
    // Those that are given a picture answer null when it cannot be had.
    static RefPtr<KSSprite> create();
    static RefPtr<KSSprite> create(const std::string& file, bool premultiplyAlpha = true);
    static RefPtr<KSSprite> spriteWithFile(const std::string& file) { return create(file); }
    static RefPtr<KSSprite> createWithTexture(const RefPtr<Texture>& texture, std::string file = {});
    static RefPtr<KSSprite> createWithSpriteFrame(const SpriteFrame* frame);
    static RefPtr<KSSprite> createWithSpriteFrameName(const std::string& name);
    /// An empty sprite whose file names are those of sprite frames.
    static RefPtr<KSSprite> createWithSpriteFrame();
    /// Shows nothing until loadSpriteTexture.
    static RefPtr<KSSprite> spriteWithoutLoad(std::string file = {});

    // Each starts the sprite afresh, as Sprite::reset does, and answers whether the picture could be had.
    bool initWithFile(const std::string& file, bool premultiplyAlpha = true);
    bool initWithFile(const std::string& file, const Rect& rect, bool premultiplyAlpha = true);
    bool initWithSpriteFrameName(const std::string& name);

    const std::string& getSpriteFileName() const { return m_file; }
    void setSpriteFileName(std::string file) { m_file = std::move(file); }
    /// True from the moment a load is asked for, whatever comes of it.
    bool isSpriteLoaded() const { return m_loaded; }

    /// These keep anchor, colour, opacity and flips. A file that cannot be loaded leaves the picture as it is.
    void loadSpriteTexture(bool async) override;
    void loadSpriteTexture(const std::string& file, bool async = false, bool premultiplyAlpha = true);
    /// Without this, a literal would be taken for `async`.
    void loadSpriteTexture(const char* file) { loadSpriteTexture(std::string(file)); }
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;
    void unloadSpriteTexture() override;
    /// Shows the transparent placeholder.
    void loadLazySpriteTexture();

    KSInstanceType getKSInstanceType() const final { return KSInstanceType::Sprite; }
    Size getContentScaleSize() const override { return getContentSize() * getScale(); }
    Rect getContentRectInNode() const override { return {{}, getContentSize()}; }
    Rect getContentRectInWorld() const override { return getNodeToWorld().apply(getContentRectInNode()); }
    /// Also swaps the picture, when a disabled one has been named.
    void setEnabled(bool enabled, bool recursive) override;
    RefPtr<Node> clone(bool copyAll, bool clonePlainChildren) override;

protected:
    /// Every picture that the sprite is to show arrives here.
    virtual void showPicture(const SpriteFrame& frame) { reset(frame); }
    virtual bool loadsInBackground() const { return true; }
    void markLoaded(const std::string& file);
    /// Takes over the source's file name and loaded state, and loads nothing.
    void copyFileState(const KSSprite& source);

private:
    bool initWithFrame(const std::string& name, const SpriteFrame& frame);
    void load(bool async, Alpha alpha);
    void swapPicture(const SpriteFrame& frame);
    void swapFile(const std::string& file, bool async);

    std::string m_file;
    bool m_loaded = true;
    bool m_fromSpriteFrame = false;
};

}  // namespace tavro
