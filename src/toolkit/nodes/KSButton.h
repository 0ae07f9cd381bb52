#pragma once

#include "engine/actions/Action.h"
#include "toolkit/nodes/KSSpriteImageView.h"

namespace tavro {

class Label;

/// A picture that answers a tap with a sound and a bounce, and may carry a title. It animates around the scale that it
/// had when it appeared.
class KSButton : public KSSpriteImageView {
public:
    /// A click during the bounce is dropped.
    enum class ClickAnimation { None, Bounce, Squash };
    enum class IdleAnimation { None, Bounce, Breathe, Wobble };

    KSButton();

    static RefPtr<KSButton> create();
    /// Null when the file cannot be loaded.
    static RefPtr<KSButton> create(const std::string& file);

    // For the buttons that are made from now on.
    static void setDefaultClickAniType(ClickAnimation type) { s_defaultClickAniType = type; }
    static void setDefaultNormalAniType(IdleAnimation type) { s_defaultNormalAniType = type; }
    static void setDefaultClickSoundName(std::string name) { s_defaultClickSoundName = std::move(name); }

    ClickAnimation getClickAniType() const { return m_clickAniType; }
    void setClickAniType(ClickAnimation type);
    IdleAnimation getNormalAniType() const { return m_normalAniType; }
    void setNormalAniType(IdleAnimation type);
    /// The name of a registered effect, or empty.
    const std::string& getClickSoundName() const { return m_clickSoundName; }
    void setClickSoundName(std::string name) { m_clickSoundName = std::move(name); }

    void playNormalAni();
    /// Bobs up and down, to attract attention.
    void playJumpAni();
    /// False while the previous bounce still runs.
    bool playClickAniScale();

    /// Null until a title has been set.
    Label* getTitleControl() const { return m_title; }
    void setTitle(const std::string& text);
    /// These two do nothing when there is a title already.
    void setTitle(const std::string& text, const std::string& fontFile, float size, Color3 color);
    void setTitleSystemFont(const std::string& text, const std::string& fontName, float size, Color3 color);
    void setTitleFont(const std::string& fontFile);
    void setTitleColor(Color3 color);
    void setTitleFontSize(float size);

    void onEnterTransitionFinished() override;
    void doEventClick(Node* node, KSTouchEvent* event) override;
    bool doEventTouchAble(Node* node, KSTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, KSTouchEvent* event) override;
    void doEventTouchEnded(Node* node, KSTouchEvent* event) override;

private:
    void squash();
    void letGo(ActionPtr animation);
    ActionPtr makeIdleAnimation() const;
    Label& ensureTitle();
    void adoptTitle(RefPtr<Label> title, Color3 color);

    static inline ClickAnimation s_defaultClickAniType = ClickAnimation::None;
    static inline IdleAnimation s_defaultNormalAniType = IdleAnimation::None;
    static inline std::string s_defaultClickSoundName;

    ClickAnimation m_clickAniType = s_defaultClickAniType;
    IdleAnimation m_normalAniType = s_defaultNormalAniType;
    std::string m_clickSoundName = s_defaultClickSoundName;
    RefPtr<Label> m_title;
    bool m_squashed = false;
};

/// The spring of a released button: past `scale` and back, three times, ever less.
ActionPtr springAround(float scale);

}  // namespace tavro
