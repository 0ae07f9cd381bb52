/*
 * Makes tagged buttons whose clicks all pass through the virtual onMenuButtonClick, which handles
 * the music switch and then calls the owner's callback. A key listener set up in the constructor
 * feeds the same path: the back key clicks a button by its tag, with no event. The pause between
 * key presses is asked for under names common to all toolbars, which ties them together.
 */
#include "framework/menus/TRToolbar.h"

#include "engine/input/EventDispatcher.h"
#include "toolkit/nodes/KSButton.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {
// Within this time no toolbar takes the key again, so only one hears each press.
constexpr int KeyPauseMilliseconds = 800;
}  // namespace

RefPtr<KSButton> TRButtonStyle::makeButton(const std::string& file, int tag, KSBase::TouchHook onClick) const
{
    auto button = KSButton::create(file);
    if (!button)
        return nullptr;

    button->setScale(scale);
    button->setTag(tag);
    button->setSelectedSpriteSuffix(selectedSuffix, selectedExtra);
    button->setTouchPriority(touchPriority);
    button->setOnClick(std::move(onClick));
    return button;
}

TRToolbar::TRToolbar(TouchHook onClick) : m_onButtonClick(std::move(onClick))
{
    const auto keys = makeRef<KeyListener>();
    keys->onReleased = [this](Key key) { onKeyReleased(key); };
    EventDispatcher::instance().addListener(keys, *this);
}

RefPtr<TRToolbar> TRToolbar::create(TouchHook onClick)
{
    return makeRef<TRToolbar>(std::move(onClick));
}

RefPtr<TRToolbar> TRToolbar::createBackKey(std::function<void()> onBackKey)
{
    auto toolbar = create({});
    toolbar->setOnBackKey(std::move(onBackKey));
    return toolbar;
}

KSButton* TRToolbar::addButton(const std::string& file, Vec2 position, int tag, const TRButtonStyle& style, int zOrder)
{
    // The call through the bound member is virtual, so a derived class gets the clicks in its own
    // override.
    const auto button = style.makeButton(file, tag, std::bind_front(&TRToolbar::onMenuButtonClick, this));
    if (button)
        button->setPosition(position);
    addChild(button, zOrder);
    return button;
}

KSButton* TRToolbar::getButtonByTag(int tag) const
{
    // Null both when no child has the tag and when the child is not a KSButton.
    return dynamic_cast<KSButton*>(getChildByTag(tag));
}

void TRToolbar::onMenuButtonClick(Node* button, KSTouchEvent* event)
{
    if (button && button->getTag() == ButtonTag::Music) {
        KSUtils::setIsBGMusicMute(!KSUtils::getIsBGMusicMute());
        // The effects take the music's new state instead of being flipped themselves, so the two
        // agree afterwards: with music on and effects muted, a click mutes both.
        KSUtils::setIsEffectMute(KSUtils::getIsBGMusicMute());
        musicButtonStatus();
    }
    if (button && m_onButtonClick)
        m_onButtonClick(button, event);
}

void TRToolbar::setMusicButtonFile(std::string onFile, std::string offFile)
{
    m_musicOnFile = std::move(onFile);
    m_musicOffFile = std::move(offFile);
}

void TRToolbar::musicButtonStatus()
{
    KSButton* button = getButtonByTag(ButtonTag::Music);
    if (!button)
        return;

    const bool muted = KSUtils::getIsBGMusicMute();
    const std::string& file = muted ? m_musicOffFile : m_musicOnFile;
    const char* standard = muted ? "button/music_def_off.png" : "button/music_def_on.png";
    button->loadSpriteTexture(file.empty() ? standard : file, false);
}

void TRToolbar::onEnter()
{
    KSLayer::onEnter();
    musicButtonStatus();
}

void TRToolbar::onKeyReleased(Key key)
{
    // Every toolbar has its own listener, so one that is not visible must leave the key to the
    // others.
    if (!KSUtils::isVisibleInParent(this))
        return;

    if (key == Key::Back)
        onBackKey();
    else if (key == Key::Menu && KSUtils::canClick("TRToolbar menu key", KeyPauseMilliseconds))
        KSUtils::callaction_void(PlatformAction::Exit);
}

void TRToolbar::onBackKey()
{
    // The first tag in this order that has a button wins, so a close button is used only when
    // there is neither of the back buttons.
    KSButton* button = nullptr;
    for (const int tag : {ButtonTag::Back, ButtonTag::SecondBack, ButtonTag::Close})
        button = button ? button : getButtonByTag(tag);
    // canClick must stay last: a toolbar with no use for the key returns before asking, and so
    // does not start the pause that would keep the others from it.
    if (!s_backKeyEnabled || !(button || m_onBackKey) || !KSUtils::canClick("TRToolbar back key", KeyPauseMilliseconds))
        return;

    if (button && button->isEnabled() && (m_invisibleBackKey || button->isVisible()))
        onMenuButtonClick(button, nullptr);
    // The copy keeps the function alive while it runs, even if it sets another callback on this
    // toolbar.
    if (const auto callback = m_onBackKey)
        callback();
}

}  // namespace tavro
