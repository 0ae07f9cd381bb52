#pragma once

#include "toolkit/layout/KSJsonAnimation.h"
#include "toolkit/layout/KSLayerJson.h"

#include <map>

namespace tavro {

/// A layout of the first generation: a tree of widgets, whose positions count from their parent's anchor, and named
/// animations made of plain actions.
class KSLayerJson1x : public KSLayerJson {
public:
    /// Null, with a log line, when the file is missing or is no layout.
    static RefPtr<KSLayerJson1x> create(const std::string& file);

    bool initFromJson(const Value& root, const std::string& file) override;

    // Only `stopOthers` is used: the file says whether an animation loops. Both answer null.
    KSActionTimeline* playAllAnimation(bool stopOthers = true, bool loop = false, Node* target = nullptr,
                                       const OnCreated& onCreated = {}) override;
    KSActionTimeline* playAnimation(const std::string& name, bool stopOthers = true, bool loop = false,
                                    Node* target = nullptr, const OnCreated& onCreated = {}) override;

    virtual void stopAnimation(const std::string& name);
    void stopAllAnimation() override;
    bool hasAnimation(const std::string& name) const override { return m_animations.contains(name); }
    float getAnimationDuration(const std::string& name) const override;
    virtual bool isAnimationLoop(const std::string& name) const;
    virtual bool isAnimationPlaying(const std::string& name) const;

protected:
    RefPtr<Node> createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file = {},
                                      const std::string& secondFile = {}, bool horizontal = true) override;

private:
    void loadSpriteSheets(const Value& root);
    void readChildren(const Value& widget, Node& parent);
    RefPtr<Node> readChild(const Value& widget);
    void readAnimations(const Value& list);
    const KSJsonAnimation* requireAnimation(const std::string& name) const;

    RefPtr<Node> makeNode(const Value& options, JsonNodeType type);
    RefPtr<Node> makeSkeleton(const Value& options);
    void readJsonNodeOptions(const Value& options, Node& node, JsonNodeType type) const;
    void readSprite(const Value& options, KSSprite& sprite, const std::string& picture) const;
    void readButton(const Value& options, KSButton& button) const;

    std::map<std::string, KSJsonAnimation> m_animations;
    /// Pictures are then named by their sprite frames.
    bool m_hasSpriteFrames = false;
};

}  // namespace tavro
