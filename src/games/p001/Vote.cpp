/*
 * Draws the random parts of the vote and turns right votes into stars. The draws take their
 * numbers from the caller's Random, and nothing is kept between calls.
 */
#include "games/p001/Vote.h"

#include "engine/core/Random.h"

#include <utility>

namespace tavro::p001 {

namespace {

template <class T, std::size_t Count>
void shuffle(std::array<T, Count>& items, Random& random)
{
    for (std::size_t index = 1; index < Count; ++index)
        std::swap(items[index], items[static_cast<std::size_t>(random.next()) % (index + 1)]);
}

}  // namespace

std::array<int, PetCount - 1> drawRivals(int pet, Random& random)
{
    std::array rivals{1, 2, 3, 4};
    // The pet's own number gives way to 5: for pet 3 the rivals are 1, 2, 5 and 4 before the
    // shuffle, and for pet 5 nothing changes.
    for (int& rival : rivals)
        rival = rival == pet ? PetCount : rival;
    shuffle(rivals, random);
    return rivals;
}

int drawOtherPet(int pet, Random& random)
{
    int other = pet;
    while (other == pet)
        other = 1 + random.below(PetCount);
    return other;
}

int getStars(int rightVotes)
{
    return rightVotes >= 3 ? 3 : rightVotes >= 1 ? 2 : 1;
}

std::array<Verdict, JudgeCount> drawVerdicts(int stars, Random& random)
{
    std::array lit{true, stars >= 2, stars >= 3};
    shuffle(lit, random);
    std::array<Verdict, JudgeCount> verdicts{{{1, lit[0]}, {2, lit[1]}, {3, lit[2]}}};
    // Shuffles again until the chief is not last; the number of lit verdicts stays the same.
    do {
        shuffle(verdicts, random);
    } while (verdicts.back().judge == ChiefJudge);
    return verdicts;
}

}  // namespace tavro::p001
