/*
 * Lists the screens by name in a dialog over the running scene. The constructor lays the names out
 * in rows of four, and a click passes the game number to the loading screen. Back closes the
 * dialog that holds the menu.
 */
#include "app/TestGameMenu.h"

#include "app/Loading.h"
#include "app/PLoader.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/dialogs/TRModalDialog.h"
#include "services/Common.h"

namespace tavro {

namespace {
constexpr int Columns = 4;
constexpr Size CellSize{250, 60};
constexpr float Margin = 100;
constexpr float TitleFontSize = 28;
constexpr float ItemFontSize = 32;
}  // namespace

TestGameMenu::TestGameMenu()
{
    const Vec2 middle = getContentSize().center();
    // Centres the grid across: the columns stand 375 and 125 to either side of the middle, the
    // first row 60 above it. Index 5 falls in row 1, column 1, so 125 left of the middle and level
    // with it.
    const Vec2 first = middle + Vec2(-CellSize.width * (Columns - 1) / 2, CellSize.height);

    const auto title = Label::create("Test Menu", TitleFontSize);
    title->setPosition({middle.x, first.y + Margin});
    addChild(title);

    Vec2 position;
    for (int index = 0; index < toNumber(GameNumber::MainMap); ++index) {
        const auto game = static_cast<GameNumber>(index + 1);
        const int row = index / Columns;
        position = first + Vec2(CellSize.width * static_cast<float>(index % Columns),
                                -CellSize.height * static_cast<float>(row));
        addItem(Common::getGameName(game), position, [game] { onMenuItemClick(game); });
    }
    // position still holds the last item's place, so Back stays below the grid however many rows
    // there are.
    addItem("Back", {middle.x, position.y - Margin}, [this] { onMenuItemBackClick(); });
}

void TestGameMenu::show()
{
    const auto menu = makeRef<TestGameMenu>();
    const auto dialog = TRModalDialog::create(menu.get(), true);
    Director::instance().getRunningScene()->addChild(dialog);
    dialog->show(TRModalDialogAnimationType::Ease);
}

void TestGameMenu::addItem(const std::string& text, Vec2 position, std::function<void()> onClick)
{
    const auto label = Label::create(text, ItemFontSize);
    label->setAnchor({});

    const auto item = KSLayer::create();
    item->setName(text);
    // The item takes the label's size, so the area that reacts to a click matches the text.
    item->setContentSize(label->getContentSize());
    item->setAnchorIgnored(false);
    item->setPosition(position);
    item->setOnClick([onClick = std::move(onClick)](Node*, KSTouchEvent*) { onClick(); });
    item->addChild(label);
    addChild(item);
}

void TestGameMenu::onMenuItemClick(GameNumber game)
{
    // Loading would send an unregistered number to the map; here such an item does nothing.
    if (PLoader::getLoader(game))
        Loading::gotoScene(game);
}

void TestGameMenu::onMenuItemBackClick()
{
    if (auto* dialog = dynamic_cast<TRModalDialog*>(getParent()))
        dialog->close();
}

}  // namespace tavro
