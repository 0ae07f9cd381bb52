#pragma once

#include <array>

namespace tavro {
class Random;
}

namespace tavro::p001 {

// The rules of the vote show.

constexpr int PetCount = 5;
constexpr int RoundCount = 5;
constexpr int JudgeCount = 3;
/// The one in the middle, with the big lamp.
constexpr int ChiefJudge = 2;

struct Verdict {
    int judge = 0;
    bool lit = false;
};

/// The other pets, shuffled.
std::array<int, PetCount - 1> drawRivals(int pet, Random& random);
int drawOtherPet(int pet, Random& random);

int getStars(int rightVotes);
/// One lit verdict for each star. The last one is spoken first, and is never the chief's.
std::array<Verdict, JudgeCount> drawVerdicts(int stars, Random& random);

}  // namespace tavro::p001
