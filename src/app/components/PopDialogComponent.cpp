/*
 * Builds a dialog around a layout, runs the hooks as it comes and goes, and forgets it once it has
 * left the scene. The component holds both only weakly: the parent owns the dialog, and
 * popDialogExit clears the way for the next one.
 */
#include "app/components/PopDialogComponent.h"

#include "helpers/LayoutPlay.h"

namespace tavro {

PopDialogComponent::~PopDialogComponent()
{
    // The dialog may outlive this component, and its callbacks point back here, so they are taken
    // off.
    if (!m_dialog)
        return;
    m_dialog->setOnDialogShown({});
    m_dialog->setOnDialogClose({});
    m_dialog->setOnExit({});
}

void PopDialogComponent::newPopDialog(const std::string& file, Node& parent, int value, std::uint8_t maskOpacity,
                                      TRModalDialogAnimationType animation)
{
    // While a popup is open the layout stays null, and then no dialog comes of it. The local
    // references keep both alive until the parent has taken the dialog.
    const auto layout = isSafeDialog() ? nullptr : createCenteredLayout(file, {});
    const auto dialog = TRModalDialogEx::create(layout.get(), true);
    if (!dialog)
        return;

    m_value = value;
    m_layout = layout;
    m_dialog = dialog;
    dialog->setMaskOpacity(maskOpacity);
    dialog->setPosition(parent.getContentSize().center());
    parent.addChild(dialog);
    loadDialog();

    dialog->setOnDialogShown(std::bind_front(&PopDialogComponent::popDialogShow, this));
    dialog->setOnDialogClose(std::bind_front(&PopDialogComponent::popDialogClose, this));
    dialog->setOnExit([this] { popDialogExit(); });
    dialog->show(animation);
}

// An override must call this, after it has made its last use of the layout and the value.
void PopDialogComponent::popDialogExit()
{
    m_layout.reset();
    m_dialog.reset();
    m_value = 0;
}

void PopDialogComponent::initBtnClose(const std::string& name)
{
    KSBase* button = isSafeDialog() ? m_layout->getSubBase(name) : nullptr;
    if (!button)
        return;

    button->setOnClick([button, dialog = m_dialog](Node*, KSTouchEvent*) {
        // Disabled first, so that a second tap during the closing does nothing.
        button->setEnabled(false, true);
        if (dialog)
            dialog->close();
    });
}

void PopDialogComponent::enableBtnClose(bool enabled, const std::string& name)
{
    if (KSBase* button = isSafeDialog() ? m_layout->getSubBase(name) : nullptr)
        button->setEnabled(enabled, true);
}

}  // namespace tavro
