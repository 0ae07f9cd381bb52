#pragma once

#include "engine/actions/Action.h"
#include "toolkit/nodes/KSLayer.h"

namespace tavro {

class ColorLayer;

/// How a dialog comes and goes. TRModalDialog knows the first two, and TRModalDialogEx all.
enum class TRModalDialogAnimationType {
    AsShown = -1,
    Pop = 1,
    Ease,
    Swell,
    Grow,
    Settle,
    FromTop,
    FromBottom,
    Unfold,
    Instant
};

/// Shows a toolkit node over a dark mask, keeps all touches from the screen below, and takes the back key. Add it to a
/// parent, place it, and then show it.
class TRModalDialog : public KSLayer {
public:
    using Animation = TRModalDialogAnimationType;
    using Callback = std::function<void(TRModalDialog*)>;

    /// The content is to have its scale by now.
    TRModalDialog(KSBase& content, bool removeOnClose);

    /// Null without content.
    static RefPtr<TRModalDialog> create(KSBase* content, bool removeOnClose);

    void show(Animation type);
    /// Does nothing unless the dialog is open.
    void close(Animation type = Animation::AsShown);
    /// The back action: clicks the content's back or close button if it has one, and closes otherwise.
    void invokeOrClose();

    bool isShowing() const { return isVisible(); }
    /// And its entrance has ended.
    bool isShown() const { return isVisible() && m_shown; }
    Node* getContentNode() const { return m_contentNode; }

    void setMaskOpacity(std::uint8_t opacity) { m_maskOpacity = opacity; }
    void setMaskDuration(float seconds) { m_maskSeconds = seconds; }
    void setOnDialogShown(Callback callback) { m_onShown = std::move(callback); }
    /// Called as the closing begins.
    void setOnDialogClose(Callback callback) { m_onClose = std::move(callback); }
    /// An empty hook, like false below, lets touches outside the content through to the screen.
    void setOnClickOutside(TouchHook hook) { setOnClick(std::move(hook)); }
    void setClickOutsideClose(bool closes);
    void setKeyEscapeClose(bool closes);

    bool touchBegan(const Touch& touch) override;

protected:
    static constexpr int ContentZOrder = 100;

    KSBase& getContent() const { return m_content; }
    /// Fits a child over the window, wherever the dialog stands.
    void coverWindow(Node& child) const;
    /// The part of the two basic exits that follows the start of the content's fade; null for the other types.
    ActionPtr startBasicExit(Animation type);

    virtual void doShowMaskLayer();
    virtual void doHideMaskLayer();
    virtual void doShowAnimation(Animation type);
    virtual void doCloseAnimation(Animation type);
    virtual void onDialogShown();
    virtual void doEventClosed();
    virtual void doCloseHide();

private:
    void fadeMaskTo(std::uint8_t opacity);

    KSBase& m_content;
    RefPtr<Node> m_contentNode;
    RefPtr<ColorLayer> m_mask;
    RefPtr<Node> m_backKey;
    Callback m_onShown;
    Callback m_onClose;
    Animation m_showType = Animation::Pop;
    float m_maskSeconds = 0.5f;
    std::uint8_t m_maskOpacity = 150;
    bool m_removeOnClose;
    bool m_shown = false;
};

}  // namespace tavro
