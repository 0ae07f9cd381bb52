/*
 * Keeps each line of buttons as a list of tags and moves the buttons between their closed and open
 * places. Both places are worked out afresh from the main button at every move, so the order of
 * the tags is the order on the screen. A click arrives at onMenuButtonClick, which toggles the
 * menu if it was the main button and then lets the toolbar report it. Entering the scene puts
 * every listed button in its closed place.
 */
#include "framework/menus/TRPopupMenu.h"

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "toolkit/nodes/KSButton.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr int SlideTag = 9681;
constexpr float SlideSeconds = 0.2f;
// Longer than SlideSeconds, so a removed button finishes sliding in before it goes.
constexpr float RemovalSeconds = 0.5f;

void slide(Node& button, const ActionPtr& action)
{
    // All slides share one tag, so a new one replaces a slide still under way instead of pulling
    // against it.
    button.stopActionByTag(SlideTag);
    button.runAction(action, SlideTag);
}

}  // namespace

TRPopupMenu::TRPopupMenu(TouchHook onClick) : TRToolbar(std::move(onClick))
{
    setInvisibleBackKey(true);
    catchAllTouches();
    setTouchSwallowsTouches(false);
    // Returning false leaves the touch to others. While the menu is closed closeMenu returns
    // early, so such touches are not reported.
    setOnTouchAble([this](Node*, KSTouchEvent*) {
        if (m_closesByItself)
            closeMenu(true, false);
        return false;
    });
}

RefPtr<TRPopupMenu> TRPopupMenu::create(TouchHook onClick)
{
    return makeRef<TRPopupMenu>(std::move(onClick));
}

KSButton* TRPopupMenu::setMainButton(const std::string& file, Vec2 position, int tag, const TRButtonStyle& style,
                                     int zOrder)
{
    m_mainTag = tag;
    KSButton* button = addButton(file, position, tag, style, zOrder);
    if (button)
        m_mainSize = button->getContentScaleSize();
    return button;
}

void TRPopupMenu::setMainButtonTag(int tag)
{
    m_mainTag = tag;
    closeMenu(false, true);
}

KSButton* TRPopupMenu::add(Line& line, bool fixed, const std::string& file, int tag, const TRButtonStyle& style)
{
    if (fixed)
        line.fixedTags.push_back(tag);
    // A fixed button is in both lists: its index in `tags` gives its open place, its index in
    // `fixedTags` its closed one. Its position stays at the default until open() or close() sets
    // it.
    line.tags.push_back(tag);
    return addButton(file, {}, tag, style);
}

void TRPopupMenu::removeItem(int tag)
{
    if (KSButton* button = getButtonByTag(tag); button && m_opened) {
        closeMenu(true, false);
        button->runActionDelayRemoveSelf(RemovalSeconds);
    } else {
        removeChild(button);
    }
    // The tags go last, since closeMenu above still needs them to slide this button in.
    for (auto* tags : {&m_row.tags, &m_row.fixedTags, &m_column.tags, &m_column.fixedTags}) {
        if (const int index = getTagIndex(*tags, tag); index >= 0)
            tags->erase(tags->begin() + index);
    }
}

void TRPopupMenu::setHorizontalButtonTags(std::vector<int> tags)
{
    m_row.tags = std::move(tags);
    close(m_row, true);
}

void TRPopupMenu::setVerticalButtonTags(std::vector<int> tags)
{
    m_column.tags = std::move(tags);
    close(m_column, true);
}

int TRPopupMenu::getTagIndex(const std::vector<int>& tags, int tag)
{
    const auto found = std::ranges::find(tags, tag);
    return found == tags.end() ? -1 : static_cast<int>(found - tags.begin());
}

void TRPopupMenu::openMenu(bool notify)
{
    // open() uses the main button without checking it, so this test must come first.
    if (m_opened || !getButtonByTag(m_mainTag))
        return;

    m_opened = true;
    open(m_row);
    open(m_column);
    refreshMainItem(notify);
}

void TRPopupMenu::closeMenu(bool notify, bool immediate)
{
    // An immediate close goes ahead even when the menu is closed, because onEnter and
    // setMainButtonTag use it to put the buttons in place.
    if (!m_opened && !immediate)
        return;

    m_opened = false;
    close(m_row, immediate);
    close(m_column, immediate);
    refreshMainItem(notify);
}

void TRPopupMenu::toggleMenu(bool notify)
{
    m_opened ? closeMenu(notify, false) : openMenu(notify);
}

void TRPopupMenu::onMenuButtonClick(Node* button, KSTouchEvent* event)
{
    // No notice is asked for here, as the call below reports the click; otherwise the callback
    // would hear it twice. It runs after the toggle and so sees the new state.
    if (button->getTag() == m_mainTag)
        toggleMenu(false);
    TRToolbar::onMenuButtonClick(button, event);
}

void TRPopupMenu::onEnter()
{
    TRToolbar::onEnter();
    closeMenu(false, true);
}

/// From one button of the line to the next.
Vec2 TRPopupMenu::getStep(const Line& line, const KSButton& main) const
{
    // The axis picks the width for the row and the height for the column. A main button 90 wide
    // with a space of 10 gives 100; at x = 800 in a window 960 wide it is past the middle, so the
    // step is -100.
    const float length = line.axis.dot(m_mainSize.toVec2()) + static_cast<float>(m_buttonSpace);
    const bool isPastMiddle = line.axis.dot(main.getWorldPosition() - View::instance().getWindowSize().center()) > 0;
    return line.axis * (isPastMiddle ? -length : length);
}

void TRPopupMenu::open(const Line& line)
{
    const KSButton& main = *getButtonByTag(m_mainTag);
    Vec2 position = main.getPosition();
    for (const int tag : line.tags) {
        if (KSButton* button = getButtonByTag(tag)) {
            // A step is taken only for a button that exists, so a missing one leaves no gap.
            position += getStep(line, main);
            slide(*button, sequence(show(), easeBackOut(moveTo(SlideSeconds, position))));
        }
    }
}

void TRPopupMenu::close(const Line& line, bool immediate)
{
    const KSButton* main = getButtonByTag(m_mainTag);
    if (!main)
        return;

    int zOrder = main->getZOrder();
    for (const int tag : line.tags) {
        --zOrder;
        KSButton* button = getButtonByTag(tag);
        if (!button)
            continue;

        // Zero for a button that is not fixed, which ends under the main button and is hidden.
        // With fixed tags 7 and 9, button 9 rests two steps out.
        const int stepsOut = getTagIndex(line.fixedTags, tag) + 1;
        const Vec2 position = main->getPosition() + getStep(line, *main) * static_cast<float>(stepsOut);
        if (!immediate) {
            slide(*button, sequence(moveTo(SlideSeconds, position), stepsOut == 0 ? hide() : nullptr));
            continue;
        }
        // A slide still running would carry the button away from the position set next.
        button->stopActionByTag(SlideTag);
        button->setPosition(position);
        button->setZOrder(zOrder);
        if (stepsOut == 0)
            button->setVisible(false);
    }
}

void TRPopupMenu::refreshMainItem(bool notify)
{
    KSButton* main = getButtonByTag(m_mainTag);
    if (!main)
        return;

    m_opened ? main->loadSpriteTextureAddSuffix("_", "opened", false) : main->loadSpriteTextureRemoveSuffix("_", false);
    // Called by name, because the override in this class would toggle the menu again.
    if (notify)
        TRToolbar::onMenuButtonClick(main, nullptr);
}

}  // namespace tavro
