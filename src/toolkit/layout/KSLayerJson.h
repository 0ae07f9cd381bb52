#pragma once

#include "engine/files/Files.h"
#include "toolkit/layout/KSActionTimeline.h"
#include "toolkit/layout/LayoutFormat.h"
#include "toolkit/nodes/KSLayer.h"

namespace tavro {

class KSButton;
class KSScrollLayer;
class KSSkeletonAnimation;
class KSSprite;
class KSSpriteImageView;
class Label;
class ParticleSystem;
class TileMap;

/// A tree of nodes that was built from a layout file, of either generation. It finds its nodes by the names that the
/// designer gave them, and plays the file's animations.
class KSLayerJson : public KSLayer {
public:
    /// Receives the running timeline before it starts.
    using OnCreated = std::function<void(KSActionTimeline*)>;

    /// Null, with a log line, when the file is missing or is no layout.
    static RefPtr<KSLayerJson> create(const std::string& file);
    /// The nearest layout that holds the node, or the node itself when it is one; null outside any layout.
    static const KSLayerJson* findHolder(const Node& node);

    /// Empties the layout and builds it from a parsed file.
    virtual bool initFromJson(const Value& root, const std::string& file);
    virtual bool initFromJsonFile(const std::string& file);
    const std::string& getJsonFileName() const { return m_file; }
    void describe(NodeDescription& description) const override;

    // Nodes by name. Case matters, and the first node of a name wins, parents before their children. A node that is
    // absent or of another kind gives null and is a miss.

    Node* getSubNode(std::string_view name) const;
    KSBase* getSubBase(std::string_view name) const;
    KSSprite* getSubSprite(std::string_view name) const;
    KSSpriteImageView* getSubImageView(std::string_view name) const;
    KSLayer* getSubLayer(std::string_view name) const;
    KSButton* getSubButton(std::string_view name) const;
    Label* getSubLabel(std::string_view name) const;
    KSSkeletonAnimation* getSubSkeleton(std::string_view name) const;
    KSScrollLayer* getSubScrollLayer(std::string_view name) const;
    ParticleSystem* getSubParticle(std::string_view name) const;
    KSLayerJson* getSubLayerJson(std::string_view name) const;
    TileMap* getSubTMXTiledMap(std::string_view name) const;

    /// For a node that need not be there: null without a miss.
    template <class T = Node>
    T* findSubNode(std::string_view name) const
    {
        return dynamic_cast<T*>(getSubNodeByIndex(getSubNodeIndexByKey(name)));
    }

    // The register of names. It does not keep its nodes alive; one that is gone reads as null.

    int getSubNodeCount() const { return static_cast<int>(m_subNodes.size()); }
    /// -1 when there is none.
    int getSubNodeIndexByKey(std::string_view name) const;
    const std::string* getSubKeyByNode(const Node* node) const;
    const std::string* getSubKeyByIndex(int index) const;
    Node* getSubNodeByIndex(int index) const;
    /// Neither touches the scene graph.
    void addSubNode(std::string name, Node* node);
    void setSubNode(const std::string& name, Node* node);
    /// The new node takes the name, parent, z order and tag of the old one, and with `copyProperties` its position,
    /// scale, rotation, opacity and colour.
    void replaceSubNode(std::string_view name, const RefPtr<Node>& node, bool copyProperties = true);
    void removeSubNode(std::string_view name, bool withCleanup = true);

    /// The press feedback that setSubNodeOnClick gives a node.
    enum class ClickEffect { None, Default, Unchanged };
    KSBase* setSubNodeOnClick(std::string_view name, TouchHook onClick, ClickEffect effect = ClickEffect::Default,
                              int priority = 0, bool swallow = true);

    // Animations. A play operation runs a clone of the timeline on the layout, or with all its tracks on `target`, and
    // answers it, so that callbacks, speed and offsets can be set before the first step. First-generation layouts and
    // those without a timeline answer null. `stopOthers` also stops the actions of all nodes that have a track.

    virtual KSActionTimeline* playAllAnimation(bool stopOthers = true, bool loop = false, Node* target = nullptr,
                                               const OnCreated& onCreated = {}) = 0;
    /// Every track poses its node, also those of other animations. An empty name plays all, without `onCreated`.
    virtual KSActionTimeline* playAnimation(const std::string& name, bool stopOthers = true, bool loop = false,
                                            Node* target = nullptr, const OnCreated& onCreated = {}) = 0;
    /// Leaves out the tracks that lie wholly before or after the animation.
    virtual KSActionTimeline* playAnimationOnly(const std::string& name, bool stopOthers = true, bool loop = false,
                                                Node* target = nullptr, const OnCreated& onCreated = {});
    /// Uses only the keys inside the animation.
    virtual KSActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers = true,
                                                      bool loop = false, Node* target = nullptr,
                                                      const OnCreated& onCreated = {});
    /// Plays on `target`, with positions counted from where it stands.
    virtual KSActionTimeline* playAnimationRelative(Node* target, const std::string& name,
                                                    bool stopTargetActions = true, bool loop = false,
                                                    const OnCreated& onCreated = {});
    /// Timelines that run on a target go on.
    virtual void stopAllAnimation() = 0;
    /// Asking is not a miss.
    virtual bool hasAnimation(const std::string& name) const = 0;
    /// In seconds.
    virtual float getAnimationDuration(const std::string& name) const = 0;
    /// The master, which never plays itself.
    virtual KSActionTimeline* getActionTimeline() const { return nullptr; }

    // Reading files. These are safe on any thread.

    static std::optional<Value> readJsonFromFile(const std::string& file) { return readJson(file); }
    static std::optional<Bytes> readJsonFileData(const std::string& file) { return Files::instance().readData(file); }
    static bool isJson1x(const Value& root) { return root.has("widgetTree"); }
    static const Value* Json_getItemAt(const Value& item, int index);
    static bool Json_getBool(const Value& item, std::string_view key, bool fallback);

protected:
    /// An empty node of a kind, or null. `file` and `secondFile` are for the kinds that cannot exist without theirs.
    virtual RefPtr<Node> createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file = {},
                                              const std::string& secondFile = {}, bool horizontal = true);
    /// Called when a node and all below it have been read.
    virtual void readJsonNodeCompleted(const std::string& /*name*/, Node& /*node*/) {}

    static RefPtr<Node> withCascading(RefPtr<Node> node);
    /// Makes the children of a scroll layer its entries. Other nodes are left alone.
    static void finishScrollLayer(Node& node);
    /// Lowers the entries of a vertical list whose first one sticks out at the top. Other nodes are left alone.
    static void alignVerticalList(Node& node, JsonNodeType type);
    /// Passes `found` on, and reports a miss when it is false.
    bool expectAnimation(bool found, const std::string& name) const;

private:
    struct SubNode {
        std::string name;
        WeakPtr<Node> node;
    };

    template <class T>
    T* require(std::string_view name, const char* kind) const;
    const SubNode* entryAt(int index) const;

    std::string m_file;
    std::vector<SubNode> m_subNodes;
};

}  // namespace tavro
