/*
 * Connects touch input to the node: stores the hooks, derives from them whether the node can be
 * clicked or moved, and adds or removes the listeners. Setting a click or move hook refreshes the
 * matching ability, and switching an ability on adds a listener if the node is running and
 * registers automatically. The listeners lead to the touch handlers, which report back through the
 * doEvent methods. Priority and swallowing are kept in members, so they can be set before a
 * listener exists.
 */
#include "toolkit/nodes/KSBase.h"

#include "engine/input/EventDispatcher.h"
#include "toolkit/bridge/PlatformEvents.h"

namespace tavro {

namespace {

// Both take a copy, because a hook may replace itself.

void tell(KSBase::TouchHook hook, Node* node, KSTouchEvent* event)
{
    if (hook)
        hook(node, event);
}

bool ask(KSBase::TouchQuestion hook, Node* node, KSTouchEvent* event)
{
    // Without a hook the answer is yes, so a node with no question set accepts touches and moves.
    return !hook || hook(node, event);
}

}  // namespace

void KSBase::setClickAble(bool able)
{
    m_clickAble = able;
    // Before the node runs, only the flag is stored. Switching off leaves a listener in place;
    // canClaim reads the flags for each new touch.
    if (able && m_node.isRunning())
        autoAddTouchEventListener();
}

void KSBase::setMoveAble(bool able)
{
    m_moveAble = able;
    if (able && m_node.isRunning())
        autoAddTouchEventListener();
}

void KSBase::setZoomAble(bool able, bool anchorAtFingers)
{
    m_zoomAble = able;
    // Zooming and rotating share this setting, so the later call decides for both.
    m_zoomAnchorAtFingers = anchorAtFingers;
    // A pinch needs a first finger already claimed by touchBegan, and that requires the node to be
    // clickable or movable.
    if (able)
        setClickAble(true);
}

void KSBase::setRotateAble(bool able, bool anchorAtFingers)
{
    m_rotateAble = able;
    m_zoomAnchorAtFingers = anchorAtFingers;
    if (able)
        setClickAble(true);
}

void KSBase::setOnClick(TouchHook hook)
{
    m_onClick = std::move(hook);
    refreshClickAble();
}

void KSBase::setOnDoubleClick(TouchHook hook)
{
    m_onDoubleClick = std::move(hook);
    refreshClickAble();
}

void KSBase::setOnWillMoveTo(TouchQuestion hook)
{
    m_onWillMoveTo = std::move(hook);
    refreshMoveAble();
}

void KSBase::setOnMoving(TouchHook hook)
{
    m_onMoving = std::move(hook);
    refreshMoveAble();
}

void KSBase::setOnMoveEnded(TouchHook hook)
{
    m_onMoveEnded = std::move(hook);
    refreshMoveAble();
}

void KSBase::refreshClickAble()
{
    // This overrides a value set by hand: clearing both hooks switches clicking off, even after
    // setClickAble(true).
    setClickAble(m_onClick || m_onDoubleClick);
}

void KSBase::refreshMoveAble()
{
    setMoveAble(m_onWillMoveTo || m_onMoving || m_onMoveEnded);
}

bool KSBase::doEventTouchAble(Node* node, KSTouchEvent* event)
{
    return ask(m_onTouchAble, node, event);
}

void KSBase::doEventClick(Node* node, KSTouchEvent* event)
{
    tell(m_onClick, node, event);
}

void KSBase::doEventDblClick(Node* node, KSTouchEvent* event)
{
    tell(m_onDoubleClick, node, event);
}

bool KSBase::doEventWillMoveTo(Node* node, KSTouchEvent* event)
{
    return ask(m_onWillMoveTo, node, event);
}

void KSBase::doEventMoving(Node* node, KSTouchEvent* event)
{
    tell(m_onMoving, node, event);
}

void KSBase::doEventMoveEnded(Node* node, KSTouchEvent* event)
{
    tell(m_onMoveEnded, node, event);
}

void KSBase::doEventTouchEnded(Node* node, KSTouchEvent* event)
{
    tell(m_onTouchEnded, node, event);
}

void KSBase::doEventTouchCancelled(Node* node, KSTouchEvent* event)
{
    tell(m_onTouchCancelled, node, event);
}

void KSBase::doEventSelected(Node* node, bool selected)
{
    // Copied as in tell, because the hook may replace m_onSelected while it runs.
    if (const auto hook = m_onSelected)
        hook(node, selected);
}

void KSBase::setTouchSwallowsTouches(bool swallows)
{
    m_swallowsTouches = swallows;
    if (m_oneByOneListener)
        m_oneByOneListener->swallowsTouches = swallows;
}

void KSBase::setTouchPriority(int priority)
{
    // A listener added at priority 0 is tied to the node instead of a number, so a later number is
    // dropped and m_touchPriority stays 0. Set the priority before registering, or remove the
    // listener first.
    if (m_touchPriority == 0 && (m_oneByOneListener || m_allAtOnceListener))
        return;

    m_touchPriority = priority;
    if (m_oneByOneListener)
        EventDispatcher::instance().setPriority(*m_oneByOneListener, priority);
    if (m_allAtOnceListener)
        EventDispatcher::instance().setPriority(*m_allAtOnceListener, priority);
}

void KSBase::setAutoRegisterTouchEventListener(bool automatic, bool recursive)
{
    // Only the flag changes. Listeners already present stay, and with automatic off doOnExit
    // leaves them too, so removeTouchEventListener must then be called by hand.
    m_registersAutomatically = automatic;
    if (!recursive)
        return;
    for (KSBase* child : getToolkitChildren())
        child->setAutoRegisterTouchEventListener(automatic, true);
}

void KSBase::autoAddTouchEventListener()
{
    if (m_registersAutomatically)
        addTouchEventListener(m_clickAble || m_moveAble, m_zoomAble || m_rotateAble);
}

void KSBase::addTouchEventListener(bool oneByOne, bool allAtOnce)
{
    // The node lives until its handler has returned, whatever the hooks do to it.
    const auto bind = [this](auto handler) {
        return [this, handler](const auto& touch) {
            const RefPtr<Node> held = &m_node;
            return (this->*handler)(touch);
        };
    };

    if (oneByOne && !m_oneByOneListener) {
        m_oneByOneListener = makeRef<TouchListener>();
        m_oneByOneListener->swallowsTouches = m_swallowsTouches;
        m_oneByOneListener->onBegan = bind(&KSBase::touchBegan);
        m_oneByOneListener->onMoved = bind(&KSBase::touchMoved);
        m_oneByOneListener->onEnded = bind(&KSBase::touchEnded);
        m_oneByOneListener->onCancelled = bind(&KSBase::touchCancelled);
        addListener(m_oneByOneListener);
        m_endTouchListener =
            EventDispatcher::instance().listen(PlatformEvents::GameCovered, [this](const auto&) { endOwnTouch(); });
    }
    if (allAtOnce && !m_allAtOnceListener) {
        m_allAtOnceListener = makeRef<MultiTouchListener>();
        m_allAtOnceListener->onBegan = bind(&KSBase::touchesBegan);
        m_allAtOnceListener->onMoved = bind(&KSBase::touchesMoved);
        m_allAtOnceListener->onEnded = bind(&KSBase::touchesEnded);
        m_allAtOnceListener->onCancelled = bind(&KSBase::touchesCancelled);
        addListener(m_allAtOnceListener);
    }
}

void KSBase::addListener(const RefPtr<Listener>& listener)
{
    if (m_touchPriority != 0)
        EventDispatcher::instance().addListener(listener, m_touchPriority);
    else
        EventDispatcher::instance().addListener(listener, m_node);
}

void KSBase::removeTouchEventListener()
{
    // The end of a touch in progress will not come any more.
    if (m_showsPressLook)
        takePressLookOff();
    // Frees the shared touch id too; otherwise nodes that allow one finger at a time would go on
    // refusing others.
    resetVariable();
    // Emptying the member lets addTouchEventListener register again, while the old reference lives
    // until removeListener has returned.
    EventDispatcher::instance().removeListener(std::exchange(m_endTouchListener, nullptr).get());
    EventDispatcher::instance().removeListener(std::exchange(m_oneByOneListener, nullptr).get());
    EventDispatcher::instance().removeListener(std::exchange(m_allAtOnceListener, nullptr).get());
}

void KSBase::doOnExit()
{
    if (m_registersAutomatically)
        removeTouchEventListener();
}

void KSBase::endOwnTouch()
{
    // Only the finger this node claimed is ended, and m_touchStopped keeps a second event from
    // scheduling the end again.
    for (const Touch& touch : EventDispatcher::instance().getTouches()) {
        if (touch.id == m_touchId && !m_touchStopped)
            endThisTouch(touch);
    }
}

}  // namespace tavro
