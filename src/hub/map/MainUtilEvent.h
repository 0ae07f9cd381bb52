#pragma once

namespace tavro {

/// What the map and its rooms tell each other.
enum class MainUtilEvent {
    // From the map to all rooms

    UILayerShowFinish = 0,
    UIBackButtonClicked = 2,
    UILvButtonClicked = 3,
    CarGiftMoveToHouseFinish = 9,
    OnEnterFinishOpenSound = 11,
    OnSnapshotBefore = 13,
    OnSnapshotAfter = 14,

    // From the big room to the map

    BigRoomPrepReady = 4,
    /// The room would like to close. The only event that may be answered with Wait.
    RoomClearFinish = 5,
    RoomPrepScaleSmallReady = 6,
    /// A star has reached the pet's head.
    AddOneLevelNumber = 8,
    /// The room has been left for another screen. The map passes this on to all rooms.
    OnEnterRoomGameCloseSound = 12,
};

enum class MainUtilBackEvent { Done, Wait };

}  // namespace tavro
