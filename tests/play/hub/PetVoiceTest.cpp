/*
 * Compares running counts of the pets' happy sounds before, during and after a visit to room 2.
 */
#include "play/support/HubPlay.h"

namespace tavro {
namespace {

using PetVoices = HubPlay;

TEST_F(PetVoices, AreTheRoomsOwnWhileItIsOpen)
{
    const auto othersHeard = [&] {
        int heard = 0;
        for (const int other : {1, 3, 4, 5})
            heard += countSounds(formatText("pet%02d_happy", other));
        return heard;
    };

    enterRoom(2);
    // The others may have been heard on the map already, so only growth beyond this count tells
    // anything.
    const int onTheWayIn = othersHeard();
    wait(20);
    EXPECT_EQ(othersHeard(), onTheWayIn);

    const int ownBefore = countSounds("pet02_happy");
    down(pet(2));
    wait(0.3);
    up();
    EXPECT_GT(countSounds("pet02_happy"), ownBefore);

    leaveRoom();
    wait(20);
    EXPECT_GT(othersHeard(), onTheWayIn);
}

}  // namespace
}  // namespace tavro
