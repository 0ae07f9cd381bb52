// What a room makes of the places, scales and turns that a save from elsewhere, or a damaged one, holds.

#include "hub/room/PropSprite.h"
#include "play/support/HubPlay.h"
#include "toolkit/nodes/KSLayer.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace tavro {
namespace {

/// One saved value of house 1, in the settings file's own words.
struct SavedValue {
    std::string key;
    std::string json;
    /// Whether the value is a number, as a save can hold it.
    bool readable;
};

const std::string PropKey = "House001_Prop001_";
const std::string PetKey = "Role001_Dress_";

std::vector<SavedValue> outOfReach()
{
    const std::vector<std::pair<std::string, bool>> values{
        {"6", true},   {"9999", true}, {"1e308", true},     {"-1e308", true},   {"1e-9", true},     {"0", true},
        {"1e6", true}, {"-1e6", true}, {"\"text\"", false}, {"\"nan\"", false}, {"\"inf\"", false},
    };
    std::vector<SavedValue> saved;
    for (const std::string& key : {PropKey + "PosX", PropKey + "PosY", PropKey + "Scale", PropKey + "Rotation",
                                   PetKey + "PosX", PetKey + "PosY"}) {
        for (const auto& [json, readable] : values)
            saved.push_back({key, json, readable});
    }
    // The pet's feet reach below its point.
    for (int y = 1; y <= 11; ++y) {
        if (std::ranges::find(values, std::pair(std::to_string(y), true)) == values.end())
            saved.push_back({PetKey + "PosY", std::to_string(y), true});
    }
    return saved;
}

std::string nameOfValue(const testing::TestParamInfo<SavedValue>& value)
{
    std::string name =
        value.param.key.substr(value.param.key.starts_with(PropKey) ? std::string("House001_").size() : 0) + "_";
    for (const char letter : value.param.json) {
        if (std::isalnum(static_cast<unsigned char>(letter)))
            name += letter;
        else if (letter == '-')
            name += "minus";
    }
    return name;
}

/// Where house 1's prop and pet stand, scaled and turned as a child could have left them, before one value is changed.
class RoomSavedWith : public HubPlay, public testing::WithParamInterface<SavedValue> {
protected:
    static constexpr Vec2 PropPlace{700, 450};
    static constexpr Vec2 PetPlace{350, 300};
    /// Its standing loop sways the pet a little, after it was placed.
    static constexpr float Sway = 2;
    /// In the world, above the bar's items.
    static constexpr float AboveTheBar = 140;

    RoomSavedWith()
    {
        placeProp(1, PropPlace);
        settings().setFloat(PropKey + "Scale", 1);
        settings().setFloat(PropKey + "Rotation", 0);
        settings().setBool(PetKey + "PosUseful", true);
        settings().setFloat(PetKey + "PosX", PetPlace.x);
        settings().setFloat(PetKey + "PosY", PetPlace.y);
    }

    bool changes(const std::string& field) const { return GetParam().key.ends_with(field); }
    bool changesTheProp() const { return GetParam().key.starts_with(PropKey); }

    /// The box of the room's walls and of what stands in it, in the room's own space.
    Rect ownBoxOf(int house)
    {
        const auto room = find(HubPlay::room(house));
        return room->getWorldToNode().apply(worldBoxOf(*room));
    }

    /// House 1 has the box of a normal room, but for what the pet's sway adds.
    void expectANormalRoom(const Rect& normal)
    {
        const Rect box = ownBoxOf(1);
        const float sway = Sway * box.width / worldBoxOf(*find(room(1))).width;
        EXPECT_NEAR(box.x, normal.x, sway) << box << " is not " << normal;
        EXPECT_NEAR(box.y, normal.y, sway) << box << " is not " << normal;
        EXPECT_NEAR(box.width, normal.width, sway) << box << " is not " << normal;
        EXPECT_NEAR(box.height, normal.height, sway) << box << " is not " << normal;
    }

    static void expectWithin(const Rect& box, const Rect& walls, float margin)
    {
        const Rect wider(walls.x - margin, walls.y - margin, walls.width + 2 * margin, walls.height + 2 * margin);
        EXPECT_TRUE(wider.contains(box.origin()) && wider.contains({box.right(), box.top()}))
            << box << " is not within " << walls;
    }

    /// Where a finger takes the node: at its middle, or above that where the bar hides it.
    static Vec2 grip(const Node& node)
    {
        const Vec2 middle = worldBoxOf(node).center();
        return {middle.x, std::max(middle.y, AboveTheBar)};
    }
};
INSTANTIATE_TEST_SUITE_P(, RoomSavedWith, testing::ValuesIn(outOfReach()), nameOfValue);

/// The prop and the pet stand whole in a room of the usual size, the prop scaled and turned as two fingers can, and
/// what cannot be read is as for a new prop, or a pet not yet moved. The save keeps its value until the child moves
/// them.
TEST_P(RoomSavedWith, ShowsWhatAChildCouldHaveLeftAndKeepsTheSaveUntilAMove)
{
    saveAsWritten(GetParam().key, GetParam().json);
    const std::string written = settings().getString(GetParam().key);
    ASSERT_FALSE(written.empty()) << "the settings left the value out";

    gotoGame(MainMap);
    waitForMap();
    // Room 2 is as in a normal run, and the rooms are of one size.
    const Rect normal = ownBoxOf(2);
    expectANormalRoom(normal);
    const auto room = refCast<KSLayer>(find(HubPlay::room(1)));
    expectWithin(worldBoxOf(*find(pet(1))), room->getSelfRectInWorld(), Sway);

    enterRoom();
    expectANormalRoom(normal);
    const Rect walls = room->getSelfRectInWorld();
    const auto prop = find(placedProp());
    ASSERT_TRUE(prop) << "the prop is not in the room";
    const auto shownPet = find(pet(1));
    expectWithin(worldBoxOf(*prop), walls, 0.5);
    expectWithin(worldBoxOf(*shownPet), walls, Sway);
    EXPECT_GE(prop->getScale(), PropSprite::SmallestScale);
    EXPECT_LE(prop->getScale(), PropSprite::LargestScale);
    EXPECT_GE(prop->getRotation(), 0);
    EXPECT_LE(prop->getRotation(), KSBase::FullTurn);
    if (!GetParam().readable) {
        if (changesTheProp() && changes("Scale"))
            EXPECT_EQ(prop->getScale(), 1);
        else if (changesTheProp() && changes("Rotation"))
            EXPECT_EQ(prop->getRotation(), 0);
        else if (changesTheProp())
            EXPECT_EQ(prop->getPosition(), room->getContentSize().center()) << "the middle of the room";
        else
            EXPECT_EQ(shownPet->getPosition(), find(named("rolePos") && inside(HubPlay::room(1)))->getPosition());
    }
    leaveRoom();
    EXPECT_EQ(settings().getString(GetParam().key), written);

    enterRoom();
    drag(grip(*find(placedProp())), {900, 450});
    drag(grip(*find(pet(1))), {300, 350});
    const auto moved = find(placedProp());
    ASSERT_TRUE(moved) << "the prop did not stay in the room";
    EXPECT_EQ(settings().getFloat(PropKey + "PosX"), moved->getPositionX());
    EXPECT_EQ(settings().getFloat(PropKey + "PosY"), moved->getPositionY());
    EXPECT_EQ(settings().getFloat(PropKey + "Scale"), moved->getScale());
    EXPECT_EQ(settings().getFloat(PropKey + "Rotation"), moved->getRotation());
    EXPECT_EQ(settings().getFloat(PetKey + "PosX"), find(pet(1))->getPositionX());
    EXPECT_EQ(settings().getFloat(PetKey + "PosY"), find(pet(1))->getPositionY());
}

using SavedRooms = HubPlay;

/// A prop let go over the bar before the bar made room for it goes back to where it stood, not to a place of the save
/// that it was never shown at.
TEST_F(SavedRooms, RunAPropBackToWhereItStood)
{
    placeProp(1, {700, 1e6});
    ownProp(2);
    enterRoom();
    const auto prop = find(placedProp());
    const Vec2 stood = prop->getPosition();
    // The bar does not make room for a prop while an item that was tapped flies into the room.
    tap(scrollTo(propItem(2)));
    down(prop);
    move(prop->getParent()->toWorldSpace({700, 60}));
    up();
    wait(0.5);
    EXPECT_EQ(prop->getPosition(), stood);
    EXPECT_TRUE(prop->isVisible());
    EXPECT_EQ(count(placedProp()), 2) << "prop 1 stays in the room, beside prop 2";
    EXPECT_EQ(savedFloat("House001_Prop001_PosY"), 1e6f) << "the prop has not been put down";
}

}  // namespace
}  // namespace tavro
