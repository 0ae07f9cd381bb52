#pragma once

#include "model/DrawNode3D.h"
#include "model/Model.h"
#include "toolkit/nodes/KSNode.h"

namespace tavro {

/// A 3-D model that is tapped and dragged like a sprite. A touch hits it when its ray meets the model's box.
class KSSprite3D final : public KSNode<Model> {
public:
    /// Null when the model cannot be loaded. A null camera means the running scene's.
    static RefPtr<KSSprite3D> create(const std::string& modelFile, Camera* camera);
    static RefPtr<KSSprite3D> create(const std::string& modelFile, const std::string& textureFile, Camera* camera);
    bool initWithFile(const std::string& modelFile, Camera* camera);

    const std::string& getModelFileName() const { return m_modelFile; }
    const std::string& getModelTextureFileName() const { return m_textureFile; }
    Camera* getCamera3d() const { return getCamera(); }
    void setCamera3d(RefPtr<Camera> camera) { setCamera(std::move(camera)); }

    /// For ever when `repeat` is below 1. An empty file means the model's own. Null when there is no such animation.
    Action* playAnimation(const std::string& animationFile, const std::string& animationName, float fromTime,
                          float duration, int repeat, bool stopOthers);
    Action* playAnimation(float fromTime, float duration, int repeat, bool stopOthers)
    {
        return playAnimation({}, {}, fromTime, duration, repeat, stopOthers);
    }

    Box3 getTouchAABB() const { return m_customBox ? *m_customBox : getMeshBox(); }
    void setCustomizeTouchAABB(const Box3& box) { m_customBox = box; }
    void cancelCustomizeTouchAABB() { m_customBox.reset(); }
    bool containsTouchLocation(const Touch& touch) const override;

    /// Outlines the touch box in green.
    bool isDebugDrawEnabled() const { return m_debugLines != nullptr; }
    void setDebugDrawEnabled(bool enabled);
    void update(float seconds) override;

    KSInstanceType getKSInstanceType() const override { return KSInstanceType::Sprite3D; }
    void loadSpriteTexture(bool /*async*/) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const std::string&, const std::string&, bool /*async*/) override {}
    void loadSpriteTextureRemoveSuffix(const std::string&, bool /*async*/) override {}
    Size getContentScaleSize() const override { return getBoundingBox().size(); }
    Rect getContentRectInWorld() const override;
    Rect getContentRectInNode() const override { return getWorldToNode().apply(getContentRectInWorld()); }
    /// The clone has no camera.
    RefPtr<Node> clone(bool copyAll, bool clonePlainChildren) override;

private:
    std::string m_modelFile;
    std::string m_textureFile;
    std::optional<Box3> m_customBox;
    RefPtr<DrawNode3D> m_debugLines;
};

}  // namespace tavro
