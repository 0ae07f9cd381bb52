#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"
#include "toolkit/nodes/KSTouchEvent.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavro {

enum class KSInstanceType { Other, Sprite, Layer, Skeleton, Sprite3D };

/// The mix-in that makes an engine node a toolkit node. It turns touches into clicks, drags and pinches, which screens
/// hear through hooks, and offers the fades, saved properties and cloning that all toolkit nodes share. Operations that
/// recurse pass only through toolkit nodes.
class KSBase {
public:
    /// The event is null when code calls a hook in place of a touch. A hook may remove its node or replace itself.
    using TouchHook = std::function<void(Node*, KSTouchEvent*)>;
    using TouchQuestion = std::function<bool(Node*, KSTouchEvent*)>;
    using SelectedHook = std::function<void(Node*, bool)>;

    static constexpr int NoTouch = -1;
    /// For runActionFadeTo: from transparent to the present opacity, or to the saved one.
    static constexpr int CurrentOpacity = -1;
    static constexpr int SavedOpacity = -2;
    /// For cloneToNode.
    static constexpr int OwnZOrder = -99999;
    /// As a suffix, it means that the extra text is a whole file name.
    static constexpr const char* WholeFile = "|";

    /// The finger that owns the toolkit nodes; most of them refuse all others meanwhile.
    static inline int globalMovingTouchId = NoTouch;

    explicit KSBase(Node& node) : m_node(node) {}
    KSBase(const KSBase&) = delete;
    KSBase& operator=(const KSBase&) = delete;
    virtual ~KSBase();

    Node* nodeInstance() const { return &m_node; }
    /// Null for a plain node, and for null.
    static KSBase* convertToKSBase(Node* node) { return dynamic_cast<KSBase*>(node); }
    static KSInstanceType nodeKSInstanceType(Node* node);
    virtual KSInstanceType getKSInstanceType() const = 0;
    /// The children that are toolkit nodes.
    std::vector<KSBase*> getToolkitChildren() const;

    // What each node class provides

    virtual void loadSpriteTexture(bool async) = 0;
    virtual void unloadSpriteTexture() = 0;
    virtual void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) = 0;
    virtual void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) = 0;
    virtual Size getContentScaleSize() const = 0;
    virtual Rect getContentRectInWorld() const = 0;
    /// The hit area, unless a custom one is set.
    virtual Rect getContentRectInNode() const = 0;
    /// With `copyAll` the clone also gets the hooks and touch settings. Null when it cannot be made.
    virtual RefPtr<Node> clone(bool copyAll, bool clonePlainChildren) = 0;

    // Abilities

    bool isClickAble() const { return m_clickAble; }
    void setClickAble(bool able);
    bool isMoveAble() const { return m_moveAble; }
    void setMoveAble(bool able);
    /// Both need a second finger, and make the node clickable.
    bool isZoomAble() const { return m_zoomAble; }
    void setZoomAble(bool able, bool anchorAtFingers = false);
    bool isRotateAble() const { return m_rotateAble; }
    void setRotateAble(bool able, bool anchorAtFingers = false);
    /// Two fingers leave a rotation from none to a full turn.
    static constexpr float FullTurn = 360;
    /// The same rotation within that.
    static float wrapTurn(float degrees);

    /// A disabled node claims no touch and fires no click.
    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled, bool recursive);
    bool isGrayEnabled() const { return m_gray; }
    virtual void setGrayEnabled(bool enabled, bool recursive);

    // Hooks. The two click hooks switch clickability on and off, and the three drag hooks movability.

    /// After the hit test; false refuses the touch.
    void setOnTouchAble(TouchQuestion hook) { m_onTouchAble = std::move(hook); }
    void setOnClick(TouchHook hook);
    const TouchHook& getOnClick() const { return m_onClick; }
    void setOnDoubleClick(TouchHook hook);
    /// Before each drag step; false drops it.
    void setOnWillMoveTo(TouchQuestion hook);
    void setOnMoving(TouchHook hook);
    void setOnMoveEnded(TouchHook hook);
    /// Last, at the end of every claimed touch.
    void setOnTouchEnded(TouchHook hook) { m_onTouchEnded = std::move(hook); }
    /// Before a cancelled touch ends like any other.
    void setOnTouchCancelled(TouchHook hook) { m_onTouchCancelled = std::move(hook); }
    void setOnSelected(SelectedHook hook) { m_onSelected = std::move(hook); }

    virtual bool doEventTouchAble(Node* node, KSTouchEvent* event);
    virtual void doEventClick(Node* node, KSTouchEvent* event);
    virtual void doEventDblClick(Node* node, KSTouchEvent* event);
    virtual bool doEventWillMoveTo(Node* node, KSTouchEvent* event);
    virtual void doEventMoving(Node* node, KSTouchEvent* event);
    virtual void doEventMoveEnded(Node* node, KSTouchEvent* event);
    virtual void doEventSelected(Node* node, bool selected);
    virtual void doEventTouchEnded(Node* node, KSTouchEvent* event);
    virtual void doEventTouchCancelled(Node* node, KSTouchEvent* event);

    // Which touches the node takes

    bool isInvisibleTouchAble() const { return m_invisibleTouchAble; }
    void setInvisibleTouchAble(bool able) { m_invisibleTouchAble = able; }
    bool isTouchSwallowsTouches() const { return m_swallowsTouches; }
    void setTouchSwallowsTouches(bool swallows);
    /// 0 is the order of the scene. It cannot be left once listeners exist.
    int getTouchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority);
    /// Whether the node refuses a finger while another one owns the toolkit nodes.
    bool getTouchOneNodeOnce() const { return m_touchOneNodeOnce; }
    void setTouchOneNodeOnce(bool once) { m_touchOneNodeOnce = once; }
    /// The rectangle is in the node's own space, or else in the world.
    void setCustomizeTouchRect(const Rect& rect, bool inNode) { m_customRect = {rect, inNode}; }
    Rect getCustomizeTouchRect() const { return m_customRect ? m_customRect->rect : Rect(); }
    bool hasCustomizeTouchRect() const { return m_customRect.has_value(); }
    bool isCustomizeTouchRectInNode() const { return m_customRect && m_customRect->inNode; }
    void cancelCustomizeTouchRect() { m_customRect.reset(); }
    virtual bool containsTouchLocation(const Touch& touch) const;

    // How it is dragged and pinched

    std::int64_t getDoubleClickSpeed() const { return m_doubleClickSpeed; }
    void setDoubleClickSpeed(std::int64_t milliseconds) { m_doubleClickSpeed = milliseconds; }
    bool getHorizontalMove() const { return m_horizontalMove; }
    void setHorizontalMove(bool moves) { m_horizontalMove = moves; }
    bool getVerticalMove() const { return m_verticalMove; }
    void setVerticalMove(bool moves) { m_verticalMove = moves; }
    /// Whether each step is added to the present position, or the whole way to the one at the start.
    bool getRelativeMove() const { return m_relativeMove; }
    void setRelativeMove(bool relative) { m_relativeMove = relative; }
    /// In the parent's space. One without any size sets no limit.
    Rect getMoveAbleRect() const { return m_moveAbleRect; }
    void setMoveAbleRect(const Rect& rect) { m_moveAbleRect = rect; }
    float getZoomMinScale() const { return m_zoomMinScale; }
    void setZoomMinScale(float scale) { m_zoomMinScale = scale; }
    float getZoomMaxScale() const { return m_zoomMaxScale; }
    void setZoomMaxScale(float scale) { m_zoomMaxScale = scale; }

    // The press look. It ends at white and opaque, whatever the node was before.

    bool getClickEffect() const { return m_look.onClick; }
    void setClickEffect(bool shows) { m_look.onClick = shows; }
    bool getMoveEffect() const { return m_look.onMove; }
    void setMoveEffect(bool shows) { m_look.onMove = shows; }
    bool getEffectColorEnabled() const { return m_look.tints; }
    void setEffectColorEnabled(bool tints) { m_look.tints = tints; }
    Color3 getEffectColor() const { return m_look.color; }
    void setEffectColor(Color3 color) { m_look.color = color; }
    bool getEffectOpacityEnabled() const { return m_look.fades; }
    void setEffectOpacityEnabled(bool fades) { m_look.fades = fades; }
    std::uint8_t getEffectOpacity() const { return m_look.opacity; }
    void setEffectOpacity(std::uint8_t opacity) { m_look.opacity = opacity; }
    KSBase* noClickMoveEffect();
    KSBase* defaultClickMoveEffect();

    /// The pressed and the disabled picture are the file with this suffix. An empty suffix means that there is none.
    void setSelectedSpriteSuffix(std::string suffix, std::string extra = {}, bool async = false);
    void setDisabledSpriteSuffix(std::string suffix, std::string extra = {});
    void setSelectedFileName(std::string file) { setSelectedSpriteSuffix(WholeFile, std::move(file)); }
    void setDisabledFileName(std::string file) { setDisabledSpriteSuffix(WholeFile, std::move(file)); }
    /// What shows again when one of those two ends.
    const std::string& getNormalFileName() const { return m_normalFileName; }
    void setNormalFileName(std::string file) { m_normalFileName = std::move(file); }

    void setEffect(bool pressed);
    /// A selected node keeps its press look.
    bool isSelected() const { return m_selected; }
    void setIsSelected(bool selected);

    // The touch in progress

    bool isClick() const { return m_isClick; }
    void setIsClick(bool click) { m_isClick = click; }
    /// Ends it on the next pass, with all its hooks.
    void endThisTouch(const Touch& touch);
    /// Drops it at once, without any hook.
    void cancelThisTouch(const Touch* touch = nullptr);
    void resetVariable();

    // Listeners. They come and go with the node's life in the scene, unless that is switched off.

    void setAutoRegisterTouchEventListener(bool automatic, bool recursive);
    void autoAddTouchEventListener();
    void addTouchEventListener(bool oneByOne, bool allAtOnce);
    void removeTouchEventListener();
    void doOnEnter() { autoAddTouchEventListener(); }
    void doOnExit();

    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    virtual void touchesBegan(const std::vector<Touch>& touches);
    virtual void touchesMoved(const std::vector<Touch>& touches);
    virtual void touchesEnded(const std::vector<Touch>& touches);
    virtual void touchesCancelled(const std::vector<Touch>& touches);

    // Fades, moves and timers. Where the node does not cascade, a fade reaches its children, and `depth` says how many
    // levels of them are shown or hidden with it.

    void setOpacityAndChildren(std::uint8_t opacity);
    void setColorAndChildren(Color3 color);
    void runActionFadeTo(float duration, int opacity, float wait = 0, bool shows = false, int depth = 0,
                         bool stopActions = false);
    void runActionFadeIn(float duration, float wait = 0, bool shows = false, int depth = 0, bool stopActions = false);
    void runActionFadeInCurrentOpacity(float duration, float wait = 0, bool shows = false, int depth = 0,
                                       bool stopActions = false);
    void runActionFadeInSavedOpacity(float duration, float wait = 0, bool shows = false, int depth = 0,
                                     bool stopActions = false);
    void runActionFadeOut(float duration, float wait = 0, bool hides = false, int depth = 0, bool stopActions = false);

    Action* runActionMoveTo(float duration, Vec2 position, float wait = 0);
    /// Comes to its place from `offset` away, hidden until it starts.
    Action* runActionMoveIn(float duration, Vec2 offset, float wait = 0);
    /// Leaves by `offset`, and is then hidden and back at its place.
    Action* runActionMoveOut(float duration, Vec2 offset, float wait = 0);
    Action* runActionDelayRemoveSelf(float wait);
    Action* runActionDelay(float wait, std::function<void()> callback);
    Action* runActionRepeat(float interval, int times, std::function<void()> callback);
    Action* runActionRepeatForever(float interval, std::function<void()> callback);

    // Saved properties. A restore with a duration above 0 is animated.

    void saveCurrentProperties();

    Vec2 getSavedPosition() const { return m_saved.position; }
    void setSavedPosition(Vec2 position) { m_saved.position = position; }
    void saveCurrentPosition() { m_saved.position = m_node.getPosition(); }
    void restoreSavedPosition(float duration = 0);
    /// Flies the node home, with its touches switched for the way and again at the end.
    void restoreSavedPosition(float duration, bool enabledDuring, bool enabledAfter, bool recursive, float wait = 0,
                              std::function<void()> callback = {});

    float getSavedScale() const { return m_saved.scale.x; }
    float getSavedScaleX() const { return m_saved.scale.x; }
    float getSavedScaleY() const { return m_saved.scale.y; }
    void setSavedScaleX(float scale) { m_saved.scale.x = scale; }
    void setSavedScaleY(float scale) { m_saved.scale.y = scale; }
    void saveCurrentScale() { m_saved.scale = {m_node.getScaleX(), m_node.getScaleY()}; }
    void restoreSavedScale(float duration = 0);

    float getSavedRotation() const { return m_saved.rotation; }
    void setSavedRotation(float degrees) { m_saved.rotation = degrees; }
    void saveCurrentRotation() { m_saved.rotation = m_node.getRotation(); }
    void restoreSavedRotation(float duration = 0);

    std::uint8_t getSavedOpacity() const { return m_saved.opacity; }
    void setSavedOpacity(std::uint8_t opacity) { m_saved.opacity = opacity; }
    void saveCurrentOpacity() { m_saved.opacity = m_node.getOpacity(); }
    void restoreSavedOpacity(float duration = 0);

    int getSavedZOrder() const { return m_saved.zOrder; }
    void setSavedZOrder(int zOrder) { m_saved.zOrder = zOrder; }
    void saveCurrentZOrder() { m_saved.zOrder = m_node.getZOrder(); }
    void restoreSavedZOrder() { m_node.setZOrder(m_saved.zOrder); }

    int getSavedGlobalZOrder() const { return m_saved.globalZOrder; }
    void setSavedGlobalZOrder(int zOrder) { m_saved.globalZOrder = zOrder; }
    void saveCurrentGlobalZOrder() { m_saved.globalZOrder = static_cast<int>(m_node.getGlobalZOrder()); }
    void restoreSavedGlobalZOrder() { m_node.setGlobalZOrder(static_cast<float>(m_saved.globalZOrder)); }

    bool getSavedVisible() const { return m_saved.visible; }
    void setSavedVisible(bool visible) { m_saved.visible = visible; }
    void saveCurrentVisible() { m_saved.visible = m_node.isVisible(); }
    void restoreSavedVisible() { m_node.setVisible(m_saved.visible); }

    bool getSavedEnabled() const { return m_saved.enabled; }
    /// Reaches no deeper than the direct children.
    void setSavedEnabled(bool enabled, bool withChildren);
    void saveCurrentEnabled(bool recursive);
    void restoreSavedEnabled(bool recursive);

    // Free for the screens' use

    float getUserTag() const { return m_userTag; }
    void setUserTag(float tag) { m_userTag = tag; }
    const std::string& getUserString() const { return m_userString; }
    void setUserString(std::string text) { m_userString = std::move(text); }
    Ref* getUserRef() const { return m_userRef; }
    void setUserRef(RefPtr<Ref> object) { m_userRef = std::move(object); }
    int getAnimationActionTag() const { return m_animationActionTag; }
    void setAnimationActionTag(int tag) { m_animationActionTag = tag; }

    // Between spaces. "In" carries a value of this node into the other's space, and "From" carries one of the other
    // into this node's parent's.

    /// Keeps the node over another one, every frame, for as long as that lives. Null ends it.
    void followNode(Node* other, Vec2 offset = {}, bool followScale = false, bool followRotation = false);
    Node* getFollowingNode() const { return m_followed; }

    Vec2 getPositionWorld() const { return m_node.getWorldPosition(); }
    void setPositionWorld(Vec2 point);
    void setPositionFromNode(const Node* other);
    Vec2 getPositionInNode(const Node* other) const;
    Vec2 getPositionFromNode(const Node* other) const;
    Vec2 getScaleInNode(const Node* other) const;
    Vec2 getScaleFromNode(const Node* other) const;
    float getRotationInNode(const Node* other) const { return getRotationInNodeXY(other).x; }
    float getRotationFromNode(const Node* other) const { return getRotationFromNodeXY(other).x; }
    Vec2 getRotationInNodeXY(const Node* other) const;
    Vec2 getRotationFromNodeXY(const Node* other) const;

    // Cloning

    /// Adds a clone to another parent, where it looks exactly as this node does. Null when it cannot be made.
    KSBase* cloneToNode(Node* parent, int zOrder, bool copyAll, bool clonePlainChildren);
    static void copyProperties(const KSBase& from, KSBase& to, bool all);
    static void cloneSubNodes(const Node& from, Node& to, bool copyAll, bool clonePlainChildren);

protected:
    struct PictureVariant {
        std::string suffix;
        std::string extra;
        bool async = false;
    };

    const PictureVariant& getDisabledVariant() const { return m_disabledVariant; }
    /// Without a parent, the point stays as it is.
    Vec2 toParentSpace(Vec2 worldPoint) const;
    /// Whether a finger is claimed and has not been stopped from code.
    bool hasLiveTouch() const { return m_touchId != NoTouch && !m_touchStopped; }

    /// A call that neither the node's exit nor its clean-up cancels, but only its destruction.
    void scheduleOwnCall(std::string key, float wait, std::function<void()> callback);
    void unscheduleOwnCall(const std::string& key);

private:
    struct CustomRect {
        Rect rect;
        bool inNode;
    };
    struct PressLook {
        bool onClick = true;
        bool onMove = true;
        bool tints = true;
        bool fades = true;
        Color3 color = Color3::Gray;
        std::uint8_t opacity = 200;
    };
    struct Saved {
        Vec2 position;
        Vec2 scale{1, 1};
        float rotation = 0;
        int zOrder = 0;
        int globalZOrder = 0;
        std::uint8_t opacity = Opaque;
        bool visible = true;
        bool enabled = true;
    };
    /// The claimed finger's way so far.
    struct Track {
        Vec2 startNodePosition, startInParent, startInWorld, lastInParent, lastInWorld, turnPoint, maxWorldOffset;
        std::int64_t startTime = 0;
        bool firstMove = true;
    };
    struct Pinch {
        int touchId = NoTouch;
        bool active = false;
        std::optional<float> distance;
        std::optional<float> angle;
    };

    void addListener(const RefPtr<Listener>& listener);
    void endOwnTouch();
    void refreshClickAble();
    void refreshMoveAble();
    bool canClaim(const Touch& touch) const;
    bool isOtherFinger(const Touch& touch) const;
    bool hasPressLook() const;
    void takePressLookOff();
    KSTouchEvent newTouchEvent(const Touch& touch);
    void drag(const Touch& touch, Vec2 inParent);
    void trackDirection(Vec2 step);
    Vec2 proposePosition(Vec2 inParent) const;
    void anchorBetweenFingers(Vec2 secondFinger);
    void zoomBy(float factor);
    void turnTo(float angle);
    bool fadesItself() const;
    Vec2 scaleBetween(const Node* node, const Node* space) const;

    Node& m_node;

    bool m_clickAble = false;
    bool m_moveAble = false;
    bool m_zoomAble = false;
    bool m_rotateAble = false;
    bool m_zoomAnchorAtFingers = false;
    bool m_enabled = true;
    bool m_gray = false;
    bool m_selected = false;
    bool m_invisibleTouchAble = false;
    bool m_swallowsTouches = true;
    bool m_touchOneNodeOnce = true;
    bool m_registersAutomatically = true;
    bool m_horizontalMove = true;
    bool m_verticalMove = true;
    bool m_relativeMove = true;
    int m_touchPriority = 0;
    std::int64_t m_doubleClickSpeed = 250;
    float m_zoomMinScale = 0.5f;
    float m_zoomMaxScale = 2;
    Rect m_moveAbleRect;
    std::optional<CustomRect> m_customRect;
    PressLook m_look;
    PictureVariant m_selectedVariant;
    PictureVariant m_disabledVariant;
    std::string m_normalFileName;

    TouchQuestion m_onTouchAble, m_onWillMoveTo;
    TouchHook m_onClick, m_onDoubleClick, m_onMoving, m_onMoveEnded, m_onTouchEnded, m_onTouchCancelled;
    SelectedHook m_onSelected;

    RefPtr<TouchListener> m_oneByOneListener;
    RefPtr<MultiTouchListener> m_allAtOnceListener;
    RefPtr<Listener> m_endTouchListener;

    int m_touchId = NoTouch;
    bool m_touchStopped = false;
    bool m_isClick = false;
    bool m_showsPressLook = false;
    bool m_stepsRight = false;
    bool m_stepsUp = false;
    std::int64_t m_lastClickTime = 0;
    Track m_track;
    Pinch m_pinch;

    Saved m_saved;
    float m_userTag = -1;
    std::string m_userString;
    RefPtr<Ref> m_userRef;
    int m_animationActionTag = 0;
    WeakPtr<Node> m_followed;
};

}  // namespace tavro
