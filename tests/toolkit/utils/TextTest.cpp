/*
 * Checks the text helpers of KSUtils: replacing, splitting, parsing numbers and building file
 * names. Most tests run a table of inputs with their exact results, and odd input must give a
 * defined result instead of a failure. Several of those results are peculiar, and callers may
 * depend on them.
 */
#include "toolkit/utils/KSUtils.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

using Texts = std::vector<std::string>;

TEST(TextTest, ReplaceAllReplacesWhatItFormsAndAlwaysEnds)
{
    // Text formed by a replacement can match again: "aaa" becomes "aa" and then "a", and "aab"
    // becomes "abxy" and then "bxyxy". Where the new text contains the old, as with a by aa, each
    // match is replaced once, or the loop would never end.
    const struct {
        const char *text, *from, *to, *result;
    } cases[] = {
        {"aaa", "aa", "a", "a"},           {"aaa", "a", "aa", "aaaaaa"},
        {"ab", "", "-", "-a-b-"},          {"ab", "", "", "ab"},
        {"abb", "ab", "bbaa", "bbaab"},    {"aab", "ab", "bxy", "bxyxy"},
        {"%s %s", "%s", "url", "url url"},
    };
    for (const auto& [text, from, to, result] : cases)
        EXPECT_EQ(KSUtils::replaceAll(text, from, to), result) << text << ": " << from << " by " << to;
}

TEST(TextTest, SplitJoinsRunsOfDelimiters)
{
    // A run of delimiters counts as one and a trailing run adds nothing, but a leading run yields
    // one empty piece. Only the first pair names its type, from which the others are converted.
    for (const auto& [text, expected] :
         {std::pair<const char*, Texts>{"a,;b,", {"a", "b"}}, {",a", {"", "a"}}, {"", {""}}, {",,", {""}}}) {
        Texts pieces;
        KSUtils::split(text, ",;", pieces);
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST(TextTest, ParsersNeverFail)
{
    for (const auto& [text, expected] : {std::pair<const char*, std::vector<int>>{"1,-2,3", {1, -2, 3}},
                                         {"1,,2", {1, 0}},
                                         {"1,2,", {1, 2}},
                                         {",5,6", {0, 6}},
                                         {"", {}}}) {
        std::vector<int> numbers;
        KSUtils::parseIntString(text, numbers);
        EXPECT_EQ(numbers, expected) << text;
    }

    Vec2 point;
    KSUtils::parsePositionString("{1.5, -20}", point.x, point.y);
    // A string with a single number leaves both coordinates as they were.
    KSUtils::parsePositionString("{7}", point.x, point.y);
    EXPECT_EQ(point, Vec2(1.5f, -20));

    // An empty part counts as 0 and 259 wraps round to 259 - 256 = 3. Fewer than three parts give
    // black.
    EXPECT_EQ(KSUtils::parseColorString("1||259"), (Color3{1, 0, 3}));
    EXPECT_EQ(KSUtils::parseColorString("1|2"), Color3::Black);
}

TEST(TextTest, FileNamesAreBuiltAndTakenApart)
{
    const std::string longPrefix(200, 'p');
    // The number grows past its two digits instead of being cut.
    EXPECT_EQ(KSUtils::createFileList(longPrefix, 2, 99, 2), (Texts{longPrefix + "99.png", longPrefix + "100.png"}));
    // The prefix is plain text, so its %s must not be read as a format.
    EXPECT_EQ(KSUtils::createFileNameSuffix("%s", 1, 2, 2), "%s01-02.png");
    EXPECT_EQ(KSUtils::stringAddInt("n", 7, 10), "n0000000007");

    EXPECT_EQ(KSUtils::addFileSuffix("btn/a.png", "_sel"), "btn/a_sel.png");
    // With a number given, the old suffix and its number are replaced, not added to.
    EXPECT_EQ(KSUtils::addFileSuffix("btn/a_sel1.png", "_sel", 2), "btn/a_sel2.png");
    EXPECT_EQ(KSUtils::addFileSuffix("btn/a", "_sel"), "btn/a");
    EXPECT_EQ(KSUtils::removeFileSuffix("btn_sel/a.png", "_sel"), "btn_sel/a.png");
    EXPECT_EQ(KSUtils::removeFileSuffix("a.png_sel", "_sel"), "a.png_sel");

    // The leading zero does not mean octal, which would give 10. Without a folder in the path the
    // result is -1.
    EXPECT_EQ(KSUtils::getFileNameNo("7/012.png"), 12);
    EXPECT_EQ(KSUtils::getFileNameNo("012.png"), -1);
}

}  // namespace
}  // namespace tavro
