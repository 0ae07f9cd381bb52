#pragma once

#include "framework/dialogs/TRModalDialogEx.h"

namespace tavro {

class KSLayerJson;
class Label;

/// Tells which level the pet needs for a locked item of the wardrobe.
class LevelLockDialog final : public TRModalDialogEx {
public:
    explicit LevelLockDialog(KSLayerJson& layout);
    /// Null when the layout cannot be loaded.
    static RefPtr<LevelLockDialog> create();

    void showLevel(int level);
    /// From showLevel until the closing begins.
    bool isAsking() const { return m_asking; }

private:
    void initButton(KSBase& button);

    Label* m_text;
    Node* m_textBox;
    bool m_asking = false;
};

}  // namespace tavro
