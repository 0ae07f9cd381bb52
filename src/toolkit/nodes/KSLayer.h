#pragma once

#include "engine/scene/Layer.h"
#include "toolkit/nodes/KSNode.h"

namespace tavro {

/// The toolkit's container, which may clip. Its content, and so its hit area, is the union of its toolkit children,
/// hidden ones too; only without any is it the layer's own rectangle.
class KSLayer : public KSNode<Layer> {
public:
    static RefPtr<KSLayer> create();

    /// Switches clipping on. The rectangle is in the layer's own space, or else in its parent's.
    void setClipArea(const Rect& rect, bool inParent);
    void setClipEnabled(bool enabled) { m_clips = enabled; }
    bool isClipAreaEnabled() const { return m_clips; }

    /// Makes the layer take every touch in the window that reaches it, without a press look.
    void catchAllTouches();

    Rect getSelfRectInNode() const { return {{}, getContentSize()}; }
    Rect getSelfRectInWorld() const { return getNodeToWorld().apply(getSelfRectInNode()); }

    KSInstanceType getKSInstanceType() const final { return KSInstanceType::Layer; }
    /// These pass to the toolkit children. Loading also shows the layer, and unloading hides it.
    void loadSpriteTexture(bool async) override;
    void unloadSpriteTexture() override;
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;
    Size getContentScaleSize() const override { return getContentRectInWorld().size(); }
    Rect getContentRectInWorld() const override;
    Rect getContentRectInNode() const override { return getWorldToNode().apply(getContentRectInWorld()); }
    RefPtr<Node> clone(bool copyAll, bool clonePlainChildren) override;

    void visit(Renderer& renderer, const Transform& parent) override;

protected:
    /// What belongs to the content besides the toolkit children, in the world.
    virtual std::optional<Rect> initContentRectInWorldEdge() const { return std::nullopt; }

private:
    Rect m_clipRect;
    bool m_clips = false;
    bool m_clipIsInParent = false;
};

}  // namespace tavro
