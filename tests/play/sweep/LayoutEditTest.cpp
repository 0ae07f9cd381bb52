/*
 * Checks LayoutEdit on a small layout written to a temporary folder, by writing the edited tree
 * out and parsing the text again. Comparing parsed values leaves the spacing and the spelling of
 * numbers free. The layout has two nodes named "b" at different depths, one with a child, so that
 * changes by name and the loss of whole branches both show.
 */
#include "play/support/LayoutEdit.h"
#include "engine/files/Files.h"
#include "engine/files/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

// A node in a list of another's children, with the kinds of value that a layout holds.
constexpr const char* Layout = R"({"Content":{"ObjectData":{"ctype":"LayerObjectData","Name":"Layer","Children":[
    {"ctype":"PanelObjectData","Name":"a","Visible":true,"Alpha":0.25,"Children":[
        {"ctype":"SpriteObjectData","Name":"b","Tag":-3,"Children":[{"ctype":"SpriteObjectData","Name":"c"}]},
        {"ctype":"TextObjectData","Name":"d","Text":"\"quoted\"\n\u00e9","Missing":null}]},
    {"ctype":"SpriteObjectData","Name":"b","Position":{"X":1e-7,"Y":12345678901}}]}}})";

class LayoutEditTest : public testing::Test {
protected:
    LayoutEditTest() { EXPECT_TRUE(Files::writeAtomically(file, Layout)); }

    /// The text written, read again as the engine reads it.
    static Value reread(const LayoutEdit& layout)
    {
        // A text that does not parse fails the test and goes on as an empty value, so the optional
        // is not read while it is empty.
        auto value = parseJson(layout.getText(), "the written layout");
        EXPECT_TRUE(value);
        return value.value_or(Value());
    }

    // Must stay before the path, which is built from it. Both are ready when the constructor
    // writes the file.
    const TemporaryFolder folder;
    const std::string file = folder.path() + "layout.json";
};

TEST_F(LayoutEditTest, WritesBackWhatItReadAndChangesEveryNodeOfTheName)
{
    LayoutEdit unchanged(file);
    ASSERT_TRUE(unchanged.isRead());
    // Six nodes give five names, because "b" occurs twice.
    EXPECT_EQ(unchanged.getNames(), (std::set<std::string>{"Layer", "a", "b", "c", "d"}));
    const Value copy = reread(unchanged);
    const Value& a = copy["Content"]["ObjectData"]["Children"].at(0);
    EXPECT_TRUE(a["Visible"].asBool());
    EXPECT_FLOAT_EQ(a["Alpha"].asFloat(), 0.25f);
    // In the raw string above, the escapes are JSON's and are resolved by the parser. Here the
    // compiler resolves them, so equal texts show that quotes, line breaks and accents survive the
    // writing.
    EXPECT_EQ(a["Children"].at(1)["Text"].asText(), "\"quoted\"\n\u00e9");
    EXPECT_EQ(a["Children"].at(0)["Tag"].asInt(), -3);
    const Value& position = copy["Content"]["ObjectData"]["Children"].at(1)["Position"];
    EXPECT_DOUBLE_EQ(position["X"].asDouble(), 1e-7);
    // Too large for 32 bits, so it shows that whole numbers are written with 64.
    EXPECT_DOUBLE_EQ(position["Y"].asDouble(), 12345678901);

    LayoutEdit layout(file);
    EXPECT_EQ(layout.remove("b"), 2);
    // "c" was not named in an edit: it goes because it lies below the "b" inside "a".
    EXPECT_EQ(layout.getGone(), (std::set<std::string>{"b", "c"}));
    EXPECT_EQ(layout.retype("d", "NodeObjectData"), 1);
    EXPECT_EQ(layout.remove("nowhere"), 0);
    const Value changed = reread(layout);
    const Value& children = changed["Content"]["ObjectData"]["Children"];
    // Of "a" and "b" only "a" stays, and in it only "d". The sizes are asserted before at(0)
    // relies on them.
    ASSERT_EQ(children.size(), 1u);
    ASSERT_EQ(children.at(0)["Children"].size(), 1u);
    EXPECT_EQ(children.at(0)["Children"].at(0)["ctype"].asText(), "NodeObjectData");
    EXPECT_EQ(children.at(0)["Children"].at(0)["Name"].asText(), "d");
}

TEST_F(LayoutEditTest, EmptiesANodeAndKeepsIt)
{
    LayoutEdit layout(file);
    EXPECT_EQ(layout.empty("a"), 1);
    // Emptying is not counted as taking away, although "b", "c" and "d" below "a" are no longer
    // written.
    EXPECT_TRUE(layout.getGone().empty());
    const Value emptied = reread(layout);
    const Value& a = emptied["Content"]["ObjectData"]["Children"].at(0);
    EXPECT_EQ(a["Name"].asText(), "a");
    EXPECT_TRUE(a["Children"].isList());
    EXPECT_EQ(a["Children"].size(), 0u);
}

}  // namespace
}  // namespace tavro
