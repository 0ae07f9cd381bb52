/*
 * Prepares saved states for tests of the map and its rooms, and moves between the two. The methods
 * that write settings or layouts belong before the screen that reads them is opened. Those that
 * enter or leave a room wait for a node and then a little longer, so that the next touch does not
 * fall into a transition.
 */
#include "play/support/HubPlay.h"

#include "engine/files/Files.h"
#include "engine/scene/View.h"
#include "services/Common.h"

#include <algorithm>

namespace tavro {

HubPlay::HubPlay()
{
    for (const char* key : {"Main_First_Teach", "playerSurveyAge", "playerSurveyGender"})
        settings().setBool(key, true);
}

void HubPlay::leaveGift(int type, int index, int level)
{
    settings().setInt("House001_GiftType", type);
    settings().setInt("House001_GiftIndex", index);
    settings().setInt("House001_GiftLevel", level);
    settings().setInt("House001_GiftGame", 2);
}

void HubPlay::placeProp(int number, Vec2 position)
{
    const std::string key = formatText("House001_Prop%03d_", number);
    settings().setInt(key + "Location", InRoom);
    settings().setInt(key + "Zoder", number);
    settings().setFloat(key + "PosX", position.x);
    settings().setFloat(key + "PosY", position.y);
}

void HubPlay::saveAsWritten(const std::string& key, const std::string& json)
{
    // The text is added to the file itself, so the order matters: the old value goes first,
    // flush() brings the file up to date, and open() reads the changed text back. The insert
    // begins with a comma and needs an entry before it, such as the keys set by the constructor:
    // {"a": 1} becomes {"a": 1, "key": json}.
    settings().remove(key);
    settings().flush();
    const std::string file = getDataFolder() + SettingsFileName;
    std::string text = Files::instance().readText(file).value_or("");
    ASSERT_NE(text.rfind('}'), std::string::npos) << file << " holds no settings to add to";
    text.insert(text.rfind('}'), formatText(", \"%s\": %s", key.c_str(), json.c_str()));
    ASSERT_TRUE(Files::writeAtomically(file, text));
    settings().open(file);
}

void HubPlay::renameInLayout(const std::string& layout, const std::string& name)
{
    const auto original = Files::instance().readData(layout);
    ASSERT_TRUE(original);
    std::string text(asText(*original));
    const std::string declaration = "\"Name\":\"" + name + '"';
    // The search is for this exact spelling, without a space after the colon, and only the first
    // match is renamed.
    ASSERT_NE(text.find(declaration), std::string::npos);
    text.replace(text.find(declaration), declaration.size(), "\"Name\":\"elsewhere\"");
    serveInstead(layout, text);
}

void HubPlay::enterRoom(int house)
{
    if (!isLaunched())
        gotoGame(MainMap);
    tap(room(house));
    waitForRoom();
}

void HubPlay::waitForRoom()
{
    waitFor("houseUI");
    wait(1.1);
}

void HubPlay::leaveRoom()
{
    tap("houseUI/backButton");
    waitForMap();
}

void HubPlay::waitForMap()
{
    waitFor("buildUI/icon");
    wait(0.4);
}

RefPtr<Node> HubPlay::scrollTo(const Query& item)
{
    const float middle = View::instance().getWindowSize().width / 2;
    const Query reachable =
        item && where([middle](const Node& node) { return std::abs(node.getWorldPosition().x - middle) < 400; });
    // Gives up after twelve swipes, and then waitFor() below, with no time to wait, has to report
    // the missing item.
    for (int swipe = 0; swipe < 12 && !shows(reachable); ++swipe) {
        drag({middle + 200, 60}, {middle - 200, 60}, 1);
        wait(0.5);
    }
    return waitFor(reachable, 0);
}

void HubPlay::expectBarInOrder()
{
    std::vector<Rect> boxes;
    for (const auto& item : findAll(ofClass("DScrollItem")))
        boxes.push_back(worldBoxOf(*item));
    // The order in the tree need not be that on the screen, and the loop below compares
    // neighbours.
    std::ranges::sort(boxes, {}, &Rect::x);

    ASSERT_GE(boxes.size(), 6u);
    for (std::size_t index = 1; index < boxes.size(); ++index) {
        EXPECT_NEAR(boxes[index].left() - boxes[index - 1].right(), 60, 0.5) << "before item " << index;
        EXPECT_NEAR(boxes[index].center().y, 75, 0.5);
    }
    const Rect view = Common::getVisibleRect();
    EXPECT_LE(boxes.front().left(), view.left() + 60);
    EXPECT_GE(boxes.back().right(), view.right() - 60);
}

void HubPlay::winGame()
{
    tap(scrollTo(barItem("Gift/001.png") || barItem("Star/001.png")));
    waitForGame(1);
    wait(3);
    backToMap();
}

}  // namespace tavro
