#pragma once

#include "framework/dialogs/TRModalDialogEx.h"
#include "toolkit/layout/KSLayerJson.h"

namespace tavro {

/// Opens one popup from a layout file at a time, and keeps track of it until it has left the scene.
class PopDialogComponent {
public:
    PopDialogComponent() = default;
    PopDialogComponent(const PopDialogComponent&) = delete;
    PopDialogComponent& operator=(const PopDialogComponent&) = delete;
    virtual ~PopDialogComponent();

    /// Does nothing while a popup is open. `value` is for the hooks.
    void newPopDialog(const std::string& file, Node& parent, int value, std::uint8_t maskOpacity,
                      TRModalDialogAnimationType animation);
    bool isSafeDialog() const { return m_dialog && m_layout; }

    /// Makes a node of the layout close the popup.
    void initBtnClose(const std::string& name);
    void enableBtnClose(bool enabled, const std::string& name);

protected:
    /// Before it is shown; when it has come in; when it starts to close; when it has left the scene.
    virtual void loadDialog() {}
    virtual void popDialogShow(TRModalDialog* /*dialog*/) {}
    virtual void popDialogClose(TRModalDialog* /*dialog*/) {}
    virtual void popDialogExit();

    KSLayerJson* getPopLayout() const { return m_layout; }
    TRModalDialogEx* getPopDialog() const { return m_dialog; }
    int getPopValue() const { return m_value; }

private:
    WeakPtr<KSLayerJson> m_layout;
    WeakPtr<TRModalDialogEx> m_dialog;
    int m_value = 0;
};

}  // namespace tavro
