// Changing bytes at random nearly always breaks a file's syntax, and then the reader behind the parser never sees it.
// So most mutations exchange one number or name for another.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr unsigned OneInHowManyIsRaw = 4;
constexpr std::array<std::string_view, 14> OddNumbers{
    "0", "-1", "1", "2", "0.5", "255", "65536", "1e-30", "1e9", "3e38", "-3e38", "1e300", "2147483647", "-2147483648"};

bool isPartOfWord(char letter)
{
    return std::isalnum(static_cast<unsigned char>(letter)) ||
           std::string_view("_-./").find(letter) != std::string::npos;
}

bool isNumber(std::string_view word)
{
    return word.front() == '-' || std::isdigit(static_cast<unsigned char>(word.front()));
}

/// The numbers and names of a text, less those of XML tags.
std::vector<std::string_view> findWords(std::string_view text)
{
    std::vector<std::string_view> words;
    for (auto at = text.begin(); at != text.end();) {
        if (*at == '<') {
            at = std::find(at, text.end(), '>');
        } else if (isPartOfWord(*at)) {
            const auto end = std::find_if_not(at, text.end(), isPartOfWord);
            words.emplace_back(at, end);
            at = end;
        } else {
            ++at;
        }
    }
    return words;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    std::minstd_rand random(seed);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto words = findWords(text);
    if (words.empty() || random() % OneInHowManyIsRaw == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    const auto pick = [&](const auto& choices) { return choices[random() % choices.size()]; };
    const std::string_view word = pick(words);
    std::string changed(text);
    changed.replace(static_cast<std::size_t>(word.data() - text.data()), word.size(),
                    isNumber(word) ? pick(OddNumbers) : pick(words));
    changed.resize(std::min(changed.size(), maxSize));
    std::ranges::copy(changed, data);
    return changed.size();
}
