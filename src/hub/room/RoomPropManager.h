#pragma once

#include "hub/room/RoomManagerInterface.h"

#include <vector>

namespace tavro {

class PropInterface;
class PropStruct;

/// The props that stand in the room while it is zoomed in: makes them from the saved state, stacks them, and saves what
/// the child does with them.
class RoomPropManager final : public RoomManager<RoomPropManager> {
public:
    void loadProp();
    /// Takes a prop out of the bar. The position is in the prop layer.
    void addNewProp(int number, Vec2 position);
    void saveProp(PropInterface& prop);
    /// Saves the prop as lying in the bar. Its node is for the caller to remove.
    void backToScrollBar(PropInterface* prop);

    /// Numbers the props from 1 upwards, with the moved one, if any, on top. The order is not saved.
    void sortZoder(const PropInterface* moved);
    int getNewPropZoder() const { return static_cast<int>(m_props.size()) + 1; }
    bool isAllPropInBeginPos() const;

    void registerOneTouch(PropInterface& prop);
    void registerAllTouch();

    /// Only forgets it.
    void removeOne(PropInterface* prop) { std::erase(m_props, prop); }
    void removeProp();
    void clearAll() override { removeProp(); }

private:
    /// Null when it cannot be made.
    PropInterface* createProp(int number, Vec2 position, int zOrder);
    void placeAsSaved(PropInterface& prop, const PropStruct& saved) const;

    std::vector<PropInterface*> m_props;
};

}  // namespace tavro
