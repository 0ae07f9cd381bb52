#pragma once

#include "framework/menus/TRToolbar.h"

namespace tavro {

/// A toolbar around one main button, from under which a row and a column of buttons slide towards the middle of the
/// screen. Fixed buttons stay out while it is closed.
class TRPopupMenu final : public TRToolbar {
public:
    explicit TRPopupMenu(TouchHook onClick);

    static RefPtr<TRPopupMenu> create(TouchHook onClick);

    /// While the menu is open it shows its picture with the suffix "_opened".
    KSButton* setMainButton(const std::string& file, Vec2 position, int tag, const TRButtonStyle& style = {},
                            int zOrder = 0);
    void setMainButtonTag(int tag);

    KSButton* addHorizontalButton(const std::string& file, int tag, const TRButtonStyle& style = {})
    {
        return add(m_row, false, file, tag, style);
    }
    KSButton* addVerticalButton(const std::string& file, int tag, const TRButtonStyle& style = {})
    {
        return add(m_column, false, file, tag, style);
    }
    KSButton* addFixedHorizontalButton(const std::string& file, int tag, const TRButtonStyle& style = {})
    {
        return add(m_row, true, file, tag, style);
    }
    KSButton* addFixedVerticalButton(const std::string& file, int tag, const TRButtonStyle& style = {})
    {
        return add(m_column, true, file, tag, style);
    }
    KSButton* setVerticalMoreGameButton(const std::string& file, int tag, const TRButtonStyle& style = {})
    {
        return addFixedVerticalButton(file, tag, style);
    }
    /// An open menu closes first.
    void removeItem(int tag);

    int getHorizontalButtonCount() const { return static_cast<int>(m_row.tags.size()); }
    int getVerticalButtonCount() const { return static_cast<int>(m_column.tags.size()); }
    void setHorizontalButtonTags(std::vector<int> tags);
    void setVerticalButtonTags(std::vector<int> tags);
    /// -1 when it is not in the list.
    static int getTagIndex(const std::vector<int>& tags, int tag);

    int getButtonSpace() const { return m_buttonSpace; }
    void setButtonSpace(int space) { m_buttonSpace = space; }
    /// When on, a touch anywhere else closes the menu, and goes on to the screen.
    bool isAutoCloseMenu() const { return m_closesByItself; }
    void setAutoCloseMenu(bool closes) { m_closesByItself = closes; }

    /// With `notify`, the callback hears a click on the main button.
    bool isOpened() const { return m_opened; }
    void openMenu(bool notify);
    void closeMenu(bool notify, bool immediate);
    void toggleMenu(bool notify);

    void onMenuButtonClick(Node* button, KSTouchEvent* event) override;
    void onEnter() override;

private:
    struct Line {
        Vec2 axis;
        std::vector<int> tags{};
        std::vector<int> fixedTags{};
    };

    KSButton* add(Line& line, bool fixed, const std::string& file, int tag, const TRButtonStyle& style);
    Vec2 getStep(const Line& line, const KSButton& main) const;
    void open(const Line& line);
    void close(const Line& line, bool immediate);
    void refreshMainItem(bool notify);

    int m_mainTag = ButtonTag::MainMenu;
    Size m_mainSize;
    Line m_row{{1, 0}};
    Line m_column{{0, 1}};
    int m_buttonSpace = 10;
    bool m_opened = false;
    bool m_closesByItself = false;
};

}  // namespace tavro
