/*
 * Saves a coat, shoes and a face paint for pet 4, opens the map and checks the picture file that
 * each slot of the pet shows.
 */
#include "pet/Role.h"
#include "play/support/HubPlay.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::EndsWith;
using testing::MatchesRegex;

class PetDress : public HubPlay {};

// Clothes come in three per pet, eyeliners in seven; the face paints are the same for all.
TEST_F(PetDress, FitsEachPetWithItsOwnPictures)
{
    settings().setInt("Role004_Dress_Coat", 2);
    settings().setInt("Role004_Dress_Shoes", 1);
    settings().setInt("Role004_Dress_FacePaint", 2);
    gotoGame(MainMap);
    const Role& pet = findPet(room(4));

    // Pets 1 to 3 take up clothes 1 to 9, so coat 2 is 3 * 3 + 2 = 11, and shoes 1 is 10.
    for (const char* slot : {"dress01", "dress02", "dress03", "leg01", "leg02"})
        EXPECT_THAT(pictureIn(pet, slot), EndsWith(formatText("/%s/clothes11_%s.png", slot, slot)));
    EXPECT_THAT(pictureIn(pet, "shoes01"), EndsWith("/shoes01/clothes10_shoes01.png"));
    EXPECT_THAT(pictureIn(pet, "paint"), EndsWith("/paint/clothes02_paint.png"));
    EXPECT_THAT(pictureIn(pet, "hat"), EndsWith("/hat/clothes000.png"));

    // The frames checked next, 2 to 5, show only during a blink. With seven eyeliners per pet, pet
    // 4's first is 3 * 7 + 1 = 22.
    waitUntil("a blink", [&] { return !pictureIn(pet, "eye01").ends_with("_1_eye01.png"); });
    EXPECT_THAT(pictureIn(pet, "eye01"), MatchesRegex(".*/eye01/clothes22_[2-5]_eye01\\.png"));
    EXPECT_THAT(pictureIn(pet, "yanpil"), MatchesRegex(".*/yanpil/clothes04_[2-5]_yanpil\\.png"));
}

}  // namespace
}  // namespace tavro
