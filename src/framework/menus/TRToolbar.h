#pragma once

#include "toolkit/nodes/KSLayer.h"

namespace tavro {

class KSButton;

/// The tags of buttons with a fixed role.
namespace ButtonTag {
constexpr int MainMenu = 3101;
constexpr int Music = 3102;
constexpr int Back = 3103;
constexpr int Close = 3104;
constexpr int SecondBack = 3105;
}  // namespace ButtonTag

/// What a button has besides its picture and its tag.
struct TRButtonStyle {
    float scale = 1;
    /// For the pressed picture; see KSBase::setSelectedSpriteSuffix.
    std::string selectedSuffix{};
    std::string selectedExtra{};
    int touchPriority = 0;

    /// Null when the file cannot be loaded.
    RefPtr<KSButton> makeButton(const std::string& file, int tag, KSBase::TouchHook onClick) const;
};

/// Buttons that are told apart by their tags and report to one callback, with the music switch among them. It is also
/// the one place where the back and menu keys are handled: the front-most visible toolbar that has a use for a press
/// takes it.
class TRToolbar : public KSLayer {
public:
    /// The callback may be empty. Its event is null when no touch made the click.
    explicit TRToolbar(TouchHook onClick);

    static RefPtr<TRToolbar> create(TouchHook onClick);
    /// One without buttons, for the back key alone.
    static RefPtr<TRToolbar> createBackKey(std::function<void()> onBackKey);

    /// For all toolbars. The menu key works regardless.
    static void setBackKeyEnabled(bool enabled) { s_backKeyEnabled = enabled; }

    /// Null when the file cannot be loaded.
    KSButton* addButton(const std::string& file, Vec2 position, int tag, const TRButtonStyle& style = {},
                        int zOrder = 0);
    KSButton* getButtonByTag(int tag) const;
    virtual void onMenuButtonClick(Node* button, KSTouchEvent* event);

    void setMusicButtonFile(std::string onFile, std::string offFile);
    /// Has the music switch show whether the music is on.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }

    void setOnBackKey(std::function<void()> callback) { m_onBackKey = std::move(callback); }
    /// Whether the key also clicks a back button that is hidden.
    void setInvisibleBackKey(bool clicks) { m_invisibleBackKey = clicks; }

    void onEnter() override;

private:
    void onKeyReleased(Key key);
    void onBackKey();

    static inline bool s_backKeyEnabled = true;

    std::string m_musicOnFile;
    std::string m_musicOffFile;
    TouchHook m_onButtonClick;
    std::function<void()> m_onBackKey;
    bool m_invisibleBackKey = false;
};

}  // namespace tavro
