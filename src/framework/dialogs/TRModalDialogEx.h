#pragma once

#include "framework/dialogs/TRModalDialog.h"

namespace tavro {

/// A dialog with sounds, more ways to come and go, and buttons that pop in one after another.
class TRModalDialogEx : public TRModalDialog {
public:
    using TRModalDialog::TRModalDialog;

    /// Null without content.
    static RefPtr<TRModalDialogEx> create(KSBase* content, bool removeOnClose);

    /// Called when the content has left.
    void setOnDialogCloseDone(Callback callback) { m_onCloseDone = std::move(callback); }
    /// Names a sprite of the content, which must be a layout.
    void addAniButton(std::string name) { m_buttonNames.push_back(std::move(name)); }
    void setAddButtonInterval(float seconds) { m_buttonInterval = seconds; }
    void playButtonShowAni();

protected:
    void doShowAnimation(Animation type) override;
    void doCloseAnimation(Animation type) override;
    virtual void onDialogClosedDone();

private:
    /// Both start the fades that go with the type, and answer the rest; null for a type that they do not know.
    ActionPtr startEntrance(Animation type);
    ActionPtr startExit(Animation type);
    Vec2 getOffScreenPosition(Animation type) const;

    std::vector<std::string> m_buttonNames;
    float m_buttonInterval = 0.2f;
    Callback m_onCloseDone;
};

}  // namespace tavro
