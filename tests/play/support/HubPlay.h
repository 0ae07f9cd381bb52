#pragma once

#include "play/NodeFacts.h"
#include "play/support/PlayTest.h"

namespace tavro {

/// Words for playing the map and the rooms. The tutorial has been done and the surveys have been answered.
class HubPlay : public PlayTest {
protected:
    static constexpr int DressUp = 7;
    static constexpr int InBar = 1;
    static constexpr int InRoom = 2;

    HubPlay();

    static Query room(int house) { return formatText("room_%02d", house); }
    static Query pet(int house) { return named("pet") && inside(room(house)); }
    static Query star() { return withFile("exp/exp"); }
    static Query barItem(const std::string& file) { return ofClass("DScrollItem") && withFile(file) && onScreen(); }
    static Query propItem(int number)
    {
        return barItem(formatText("Icon/%03d.png", number)) && withFile("Items/Prop/");
    }
    static Query paperItem(int number) { return barItem(formatText("/%03d.png", number)) && withFile("Items/Paper/"); }
    static Query placedProp() { return childOf("propLayer"); }

    int saved(const std::string& key) const { return settings().getInt(key, 0); }
    float savedFloat(const std::string& key) const { return settings().getFloat(key, 0); }
    /// These prepare the saved state of house 1.
    void leaveGift(int type, int index, int level);
    void ownProp(int number) { settings().setInt(formatText("House001_Prop%03d_Location", number), InBar); }
    void placeProp(int number, Vec2 position);
    /// Writes the value into the settings file in the file's own words, as other programs may and no setter can, and
    /// reads the file again.
    void saveAsWritten(const std::string& key, const std::string& json);

    /// Serves the layout with its first node of that name renamed, as though the layout lacked it, and allows the
    /// misses that this brings.
    void renameInLayout(const std::string& layout, const std::string& name);

    /// From the map or from before the launch. Both return when everything has come to rest.
    void enterRoom(int house = 1);
    void leaveRoom();
    void waitForRoom();
    void waitForMap();
    /// Scrolls the bar until the item is well inside it.
    RefPtr<Node> scrollTo(const Query& item);
    /// The items are evenly spaced and cover the screen.
    void expectBarInOrder();
    /// Goes from the room through game 1 back to the map.
    void winGame();
};

}  // namespace tavro
