#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

class Action;
class Renderer;
class Scene;

/// The tag of a node or an action that has not been given one.
constexpr int NoTag = -1;

/// What a node tells tools and tests about itself, beyond its plain properties. Texts that do not apply stay unset.
struct NodeDescription {
    /// What the node covers, in its own space.
    Rect bounds;
    bool touchable = false;
    std::optional<std::string> file;
    std::optional<std::string> text;
    std::optional<std::string> skin;
    std::optional<std::string> animation;
};

/// An element of the scene graph: it has a place in its parent, holds its children, and runs actions and scheduled
/// calls while it is in the running scene. Y points up and angles are degrees, clockwise.
class Node : public Ref {
public:
    using Children = std::vector<RefPtr<Node>>;

    Node();
    Node(const Node&) = delete;
    ~Node() override;

    static RefPtr<Node> create();
    /// How many nodes exist, in a scene or not.
    static int getLivingCount();

    // Identity

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    std::intptr_t getUserData() const { return m_userData; }
    void setUserData(std::intptr_t data) { m_userData = data; }
    Ref* getUserObject() const { return m_userObject; }
    void setUserObject(RefPtr<Ref> object) { m_userObject = std::move(object); }
    virtual void describe(NodeDescription& description) const;

    // The tree. Children draw by z, then in the order of adding; those with a negative z lie behind their parent.

    Node* getParent() const { return m_parent; }
    Scene* getScene();
    /// In drawing order. Copy the list to add or remove children while walking it.
    const Children& getChildren() const;
    int getChildCount() const { return static_cast<int>(m_children.size()); }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    /// A child that still has another parent leaves it, without clean-up. Null is ignored.
    void addChild(const RefPtr<Node>& child);
    void addChild(const RefPtr<Node>& child, int zOrder);
    void addChild(const RefPtr<Node>& child, int zOrder, int tag);
    /// A removed node lives at least to the end of the frame. Clean-up stops its actions and scheduled calls.
    virtual void removeChild(Node* child, bool withCleanup = true);
    void removeAllChildren(bool withCleanup = true);
    void removeFromParent(bool withCleanup = true);

    int getZOrder() const { return m_zOrder; }
    /// A change puts the node in front of its siblings of the same z.
    void setZOrder(int zOrder);
    /// Only stored: drawing follows the tree.
    float getGlobalZOrder() const { return m_globalZOrder; }
    void setGlobalZOrder(float zOrder) { m_globalZOrder = zOrder; }
    /// Whether this node is drawn after `other`, and so lies over it.
    bool isInFrontOf(const Node& other) const;

    // Place and size

    Vec2 getPosition() const { return m_position; }
    virtual void setPosition(Vec2 position);
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }

    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }

    /// The x rotation turns the node's upright edges and the y rotation its level ones; unequal, they skew it.
    float getRotation() const { return m_rotation.x; }
    float getRotationX() const { return m_rotation.x; }
    float getRotationY() const { return m_rotation.y; }
    void setRotation(float degrees) { setRotation(degrees, degrees); }
    void setRotation(float x, float y);
    void setRotationX(float x) { setRotation(x, m_rotation.y); }
    void setRotationY(float y) { setRotation(m_rotation.x, y); }

    /// The point that stands at the position and about which the node scales and turns, in parts of its size.
    Vec2 getAnchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor);
    Vec2 getAnchorInPoints() const { return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height}; }
    /// When on, the position places the bottom left corner; the node still scales and turns about its anchor.
    bool isAnchorIgnored() const { return m_anchorIgnored; }
    void setAnchorIgnored(bool ignored);

    virtual Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);
    /// The upright box around the content, in the parent's space.
    virtual Rect getBoundingBox() const;

    const Transform& getNodeToParent() const;
    Transform getNodeToWorld() const;
    Transform getWorldToNode() const { return getNodeToWorld().inverse(); }
    /// Carries a point from this node's space, whose origin is its bottom left corner, to the world.
    Vec2 toWorldSpace(Vec2 point) const { return getNodeToWorld().apply(point); }
    Vec2 toNodeSpace(Vec2 worldPoint) const { return getWorldToNode().apply(worldPoint); }
    /// The node's position, carried to the world through its parent.
    Vec2 getWorldPosition() const { return m_parent ? m_parent->toWorldSpace(m_position) : m_position; }

    // Looks. The displayed colour and opacity are the node's own times those that a cascading parent hands down.

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }

    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void updateDisplayedOpacity(std::uint8_t inherited);
    bool isCascadingOpacity() const { return m_cascadesOpacity; }
    void setCascadingOpacity(bool cascades);

    Color3 getColor() const { return m_color; }
    virtual void setColor(Color3 color);
    Color3 getDisplayedColor() const { return m_displayedColor; }
    virtual void updateDisplayedColor(Color3 inherited);
    bool isCascadingColor() const { return m_cascadesColor; }
    void setCascadingColor(bool cascades);

    /// A bit for each camera that sees the node.
    std::uint16_t getCameraMask() const { return m_cameraMask; }
    void setCameraMask(std::uint16_t mask, bool withChildren = true);

    // Drawing

    /// Draws the node and all below it. `parent` leads from the parent's space to the target's.
    virtual void visit(Renderer& renderer, const Transform& parent);
    /// Draws the node and all below it into the current target, as if it had no parent.
    void visitAlone();
    /// Draws the node's own content.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*world*/) {}

    // Life in the scene. Overrides call their base.

    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExitTransitionStarted();
    virtual void onExit();
    /// Stops the actions and scheduled calls of the node and all below it.
    virtual void cleanup();
    void setOnExit(std::function<void()> callback) { m_onExit = std::move(callback); }

    /// Freezes this node's actions and scheduled calls, not its children's, until it is resumed or enters anew.
    void pause() { m_awake = false; }
    void resume() { m_awake = m_running; }
    /// In the running scene and not paused.
    bool isAwake() const { return m_awake; }

    // Actions. See engine/actions/Actions.h for what can be run.

    /// Starts the action, or starts it again. It takes its first step in the next action pass.
    Action* runAction(const RefPtr<Action>& action);
    Action* runAction(const RefPtr<Action>& action, int tag);
    void stopAction(Action* action);
    /// Stops the oldest action with this tag.
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    const std::vector<RefPtr<Action>>& getActions() const { return m_actions; }
    int getActionCount() const { return static_cast<int>(m_actions.size()); }
    int getActionCount(int tag) const;

    // Scheduled calls. Each receives the seconds that have passed, and the node lives until it returns.

    /// Called every frame after scheduleUpdate.
    virtual void update(float /*seconds*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Every `interval` seconds, or every frame for 0.
    void schedule(std::string key, float interval, std::function<void(float)> callback);
    void scheduleOnce(std::string key, float delay, std::function<void(float)> callback);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAll();

    template <class T>
    void schedule(void (T::*member)(float), float interval = 0)
    {
        schedule(keyOf(member), interval, bind(member));
    }
    template <class T>
    void scheduleOnce(void (T::*member)(float), float delay)
    {
        scheduleOnce(keyOf(member), delay, bind(member));
    }
    template <class T>
    void unschedule(void (T::*member)(float))
    {
        unschedule(keyOf(member));
    }
    template <class T>
    bool isScheduled(void (T::*member)(float)) const
    {
        return isScheduled(keyOf(member));
    }

protected:
    /// The inner node holds a node's own furniture, such as a title. It lives, fades and draws like a child that lies
    /// between the node and its front children, but no list of children shows it.
    Node* getInnerNode() const { return m_innerNode; }
    void setInnerNode(RefPtr<Node> node);

    /// Draws the children behind, the node itself, the inner node and the children in front.
    void visitContents(Renderer& renderer, const Transform& world);

private:
    template <class T>
    static std::string keyOf(void (T::*member)(float))
    {
        return {reinterpret_cast<const char*>(&member), sizeof(member)};
    }
    template <class T>
    std::function<void(float)> bind(void (T::*member)(float))
    {
        return [self = static_cast<T*>(this), member](float seconds) { (self->*member)(seconds); };
    }

    void adopt(Node& child);
    template <class Function>
    void forEachDependent(Function function);
    template <class Value>
    void handDown(void (Node::*receive)(Value), Value value);
    std::function<void(float)> keepingAlive(std::function<void(float)> callback);

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    Vec2 m_rotation;
    Vec2 m_anchor;
    Size m_contentSize;
    mutable Transform m_nodeToParent;
    mutable bool m_transformIsStale = false;
    bool m_anchorIgnored = false;

    bool m_visible = true;
    bool m_cascadesOpacity = false;
    bool m_cascadesColor = false;
    std::uint8_t m_opacity = Opaque;
    std::uint8_t m_displayedOpacity = Opaque;
    Color3 m_color = Color3::White;
    Color3 m_displayedColor = Color3::White;
    std::uint16_t m_cameraMask = 1;

    bool m_running = false;
    bool m_awake = false;
    bool m_transitionFinished = false;
    mutable bool m_childrenAreUnsorted = false;

    int m_zOrder = 0;
    float m_globalZOrder = 0;
    std::uint64_t m_arrival = 0;
    Node* m_parent = nullptr;
    mutable Children m_children;
    RefPtr<Node> m_innerNode;
    std::vector<RefPtr<Action>> m_actions;

    int m_tag = NoTag;
    std::string m_name;
    std::intptr_t m_userData = 0;
    RefPtr<Ref> m_userObject;
    std::function<void()> m_onExit;
};

}  // namespace tavro
