#pragma once

#include "toolkit/nodes/KSSprite.h"

namespace tavro {

class KSSkeletonAnimation;

/// The frame around a sticker that is being edited. Dragging its handle, the child "big", turns and scales the sticker;
/// the owner wires its child "remove", and places the frame sprite in the scene. A sticker's user tag is its base
/// scale.
class UIFrameSprite final : public Node {
public:
    /// The finger's user tag while it shows how the handle works.
    static constexpr float LessonRunning = 4;

    UIFrameSprite(KSSprite& frame, KSSprite& handle, KSSprite& remove);

    /// Null when the frame lacks one of its two children.
    static RefPtr<UIFrameSprite> create(KSSprite* frame);

    KSSprite* getTargetSprite() const { return m_target; }
    void setTargetSprite(KSSprite* sticker) { m_target = sticker; }

    /// These two are called, in this order, at the end of each gesture.
    const std::function<void(bool)>& getNextCallBack() const { return m_onNext; }
    void setNextCallBack(std::function<void(bool)> callback) { m_onNext = std::move(callback); }
    const std::function<void()>& getRevotionCallBack() const { return m_onRevolution; }
    void setRevotionCallBack(std::function<void()> callback) { m_onRevolution = std::move(callback); }
    /// Called when a touch on the handle ends the lesson.
    const std::function<void(bool)>& getInValidHandle() const { return m_onLessonEnded; }
    void setInValidHandle(std::function<void(bool)> callback) { m_onLessonEnded = std::move(callback); }

    Vec2 getRotatePoint() const { return m_rotatePoint; }
    void setRotatePoint(Vec2 point) { m_rotatePoint = point; }
    KSSkeletonAnimation* getFingerTip() const { return m_finger; }
    void setFingerTip(KSSkeletonAnimation* finger);
    /// Whether the lesson plays each time the frame has appeared.
    bool getCanPlay() const { return m_playsLesson; }
    void setCanPlay(bool plays) { m_playsLesson = plays; }

    /// Makes a child a button that works while it is held: "big", "little", "left" or "right".
    void registerDashedEvent(const std::string& name);

    void showUIFrame(Vec2 position, float fadeSeconds, float wait);
    void hideUIFrame(bool fadeOnly, float duration);
    /// A frame that shows shrinks away first.
    void spShowUIFrame(Vec2 position, float fadeSeconds);
    /// True when the touch lies inside the frame. Otherwise the frame lets go of its sticker and hides.
    bool hideHandle(const Touch& touch);
    /// Hides the frame at once.
    void stop();
    void changePosition(Vec2 position) { m_frame->setPosition(position); }

    void playUiTeach();
    void stopUiTeach();

private:
    bool isFrameShown() const { return m_frame->getUserTag() == 1; }
    bool onRotateTouchAble(Node* handle, KSTouchEvent* event);
    bool onRotateWillMoveTo(Node* handle, KSTouchEvent* event);
    void onRotateTouchEnded(Node* handle, KSTouchEvent* event);
    bool onDashedTouchAble(Node* button, KSTouchEvent* event);
    void onDashedTouchEnded(Node* button, KSTouchEvent* event);
    void reportGesture();

    RefPtr<KSSprite> m_frame;
    RefPtr<KSSprite> m_handle;
    RefPtr<KSSprite> m_remove;
    WeakPtr<KSSprite> m_target;
    WeakPtr<KSSkeletonAnimation> m_finger;
    std::function<void(bool)> m_onNext;
    std::function<void()> m_onRevolution;
    std::function<void(bool)> m_onLessonEnded;
    Vec2 m_rotatePoint;
    Vec2 m_lastTouchPoint;
    float m_targetStartScale = 1;
    bool m_playsLesson = false;
};

}  // namespace tavro
