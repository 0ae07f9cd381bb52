/*
 * Shows a modal popup whose message has the required level filled in. The static create builds it
 * from a layout and gives up if there is no button; showLevel then sets the text and opens it. The
 * flag m_asking ties the parts together: showLevel sets it, the close callback clears it, and the
 * button obeys only while it is set.
 */
#include "hub/dressup/LevelLockDialog.h"

#include "data/tables/MessageTemplate.h"
#include "engine/text/Label.h"
#include "helpers/LayoutPlay.h"
#include "helpers/PressFeedback.h"
#include "helpers/QMGet.h"
#include "helpers/QMSet.h"
#include "services/UtilSoundKey.h"

namespace tavro {

namespace {

constexpr float TextWidth = 250;

/// Replaces every "%" and the character after it. The text comes from a file, so it is never used as a format.
std::string fillIn(std::string text, int level)
{
    // The search resumes at the inserted number, which holds no "%", so the loop ends. With level
    // 12, "Level %d" becomes "Level 12"; a "%" at the very end is replaced alone.
    for (auto at = text.find('%'); at != std::string::npos; at = text.find('%', at))
        text.replace(at, 2, std::to_string(level));
    return text;
}

}  // namespace

LevelLockDialog::LevelLockDialog(KSLayerJson& layout)
    : TRModalDialogEx(layout, false),
      m_text(layout.getSubLabel("Text")),
      m_textBox(QMGet::child("text_limited", "back", &layout))
{
    setOnDialogClose([this](TRModalDialog*) { m_asking = false; });
    if (!m_text)
        return;
    m_text->setDimensions({TextWidth, m_text->getStyle().dimensions.height});
    m_text->setAlignment(HorizontalAlignment::Center, VerticalAlignment::Center);
}

RefPtr<LevelLockDialog> LevelLockDialog::create()
{
    const auto layout = createCenteredLayout("game/json/P037_popup.json", {});
    // Its button is the only way to close it.
    KSBase* button = layout ? layout->getSubBase("button") : nullptr;
    if (!button)
        return nullptr;
    auto dialog = makeRef<LevelLockDialog>(*layout);
    dialog->initButton(*button);
    return dialog;
}

void LevelLockDialog::initButton(KSBase& button)
{
    const auto onLift = [this](bool clicked) {
        // Once the closing has begun, a second lift must neither close the dialog nor play the
        // sound again.
        if (!clicked || !m_asking)
            return;
        close();
        Common::sound.play(UtilSoundKey::m_close);
    };
    PressFeedback::install(button, {}, onLift, [this] { return m_asking; });
}

void LevelLockDialog::showLevel(int level)
{
    m_asking = true;
    if (m_text) {
        m_text->setText(fillIn(MessageTemplate::textOf("P037:tiplevelup"), level));
        QMSet::labelSize(m_text, m_textBox);
    }
    show(Animation::Swell);
    Common::sound.play(UtilSoundKey::m_popup);
}

}  // namespace tavro
