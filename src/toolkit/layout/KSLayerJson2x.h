#pragma once

#include "toolkit/layout/KSLayerJson.h"

namespace tavro {

/// A layout of the second generation: a tree of nodes and one timeline, whose named ranges are its animations.
class KSLayerJson2x : public KSLayerJson {
public:
    /// Null, with a log line, when the file is missing or is no layout.
    static RefPtr<KSLayerJson2x> create(const std::string& file);

    bool initFromJson(const Value& root, const std::string& file) override;

    KSActionTimeline* playAllAnimation(bool stopOthers = true, bool loop = false, Node* target = nullptr,
                                       const OnCreated& onCreated = {}) override;
    KSActionTimeline* playAnimation(const std::string& name, bool stopOthers = true, bool loop = false,
                                    Node* target = nullptr, const OnCreated& onCreated = {}) override;
    KSActionTimeline* playAnimationOnly(const std::string& name, bool stopOthers = true, bool loop = false,
                                        Node* target = nullptr, const OnCreated& onCreated = {}) override;
    KSActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers = true, bool loop = false,
                                              Node* target = nullptr, const OnCreated& onCreated = {}) override;
    virtual KSActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop, Node* target,
                                                      const OnCreated& onCreated, bool framesOnly);
    KSActionTimeline* playAnimationRelative(Node* target, const std::string& name, bool stopTargetActions = true,
                                            bool loop = false, const OnCreated& onCreated = {}) override;
    void stopAllAnimation() override;
    bool hasAnimation(const std::string& name) const override;
    float getAnimationDuration(const std::string& name) const override;
    KSActionTimeline* getActionTimeline() const override { return m_master; }

protected:
    RefPtr<Node> createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file = {},
                                      const std::string& secondFile = {}, bool horizontal = true) override;

    /// What every kind has. It comes last, because loading a picture resets the anchor, colour and opacity.
    virtual void readJsonNodeOptionsGeneral(const Value& json, Node& node, JsonNodeType type);

    // Each answers the node that it was given or has made, another that takes its place, or null to leave it out.

    virtual RefPtr<Node> readJsonNodeOptionsLayer(const Value& json, KSLayer& layer);
    virtual RefPtr<Node> readJsonNodeOptionsSprite(const Value& json, KSSprite& sprite);
    virtual RefPtr<Node> readJsonNodeOptionsImageView(const Value& json, KSSpriteImageView& view);
    virtual RefPtr<Node> readJsonNodeOptionsButton(const Value& json, KSButton& button);
    virtual RefPtr<Node> readJsonNodeOptionsParticle(const Value& json, const std::string& name);
    virtual RefPtr<Node> readJsonNodeOptionsSkeleton(const Value& json, const std::string& name);
    virtual RefPtr<Node> readJsonNodeOptionsLabel(const Value& json, Label& label);
    virtual RefPtr<Node> readJsonNodeOptionsBMFont(const Value& json, Label& label);
    virtual RefPtr<Node> readJsonNodeOptionsScrollLayer(const Value& json, const std::string& name, JsonNodeType type);
    virtual RefPtr<Node> readJsonNodeOptionsTMXTiledMap(const Value& json, const std::string& name);
    virtual RefPtr<Node> readJsonNodeOptionsLayerJson(const Value& json, KSLayerJson2x& nested);

private:
    void readRoot(const Value& json);
    void readChildren(const Value& json, Node& parent);
    RefPtr<Node> readChild(const Value& json);
    RefPtr<Node> makeNode(const Value& json, const std::string& name, JsonNodeType type);
    template <class T>
    RefPtr<Node> makeAndRead(const Value& json, const std::string& name, JsonNodeType type,
                             RefPtr<Node> (KSLayerJson2x::*read)(const Value&, T&));
    bool mayNest(const std::string& file) const;

    RefPtr<KSActionTimeline> cloneMaster(const std::string& name, bool stopOthers);
    KSActionTimeline* run(const RefPtr<KSActionTimeline>& timeline, const std::string& name, bool loop, Node* target,
                          const OnCreated& onCreated);

    RefPtr<KSActionTimeline> m_master;
    /// While this layout is read as part of another: that one.
    const KSLayerJson2x* m_outer = nullptr;
};

}  // namespace tavro
