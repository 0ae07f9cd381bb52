/*
 * Reads text and sound tables through their templates, the message texts from XML that the test
 * writes itself and the sounds from rows already on hand. speak changes one setting shared by the
 * whole process, so each lookup answers for the language that was set last.
 */
#include "data/config/ConfigDataTemplateXml.h"
#include "data/tables/DressTables.h"
#include "data/tables/MessageTemplate.h"
#include "data/tables/SoundTemplate.h"
#include "engine/files/Language.h"
#include "support/EngineTest.h"

namespace tavro {
namespace {

class TablesTest : public EngineTest {
protected:
    static void speak(Language language)
    {
        ConfigLanguageSetting::instance()->setCurLanguage(static_cast<int>(language));
    }
};

TEST_F(TablesTest, TextsFollowTheLanguageAndABadTableLeavesThemEmpty)
{
    // Both rows have the key "hi" and the first one wins, so the text is never "later".
    writeFile("configXml/MessageTemplate_Chinese.xml",
              R"(<XML_TABLE><row Key="hi" Text="你好"/><row Key="hi" Text="later"/></XML_TABLE>)");
    // The root element is not closed, which spoils the whole table although its row is complete.
    writeFile("configXml/MessageTemplate_Korean.xml", R"(<XML_TABLE><row Key="hi" Text="안녕"/>)");

    speak(Language::Chinese);
    EXPECT_EQ(MessageTemplate::textOf("hi"), "你好");
    EXPECT_EQ(MessageTemplate::textOf("bye"), "");
    speak(Language::Korean);
    EXPECT_EQ(MessageTemplate::textOf("hi"), "") << "malformed";
    speak(Language::English);
    EXPECT_EQ(MessageTemplate::textOf("hi"), "") << "missing";
    speak(Language::Chinese);
    EXPECT_EQ(MessageTemplate::textOf("hi"), "你好");
}

TEST_F(TablesTest, ColumnsAreReadLeniently)
{
    const XmlTableAttributes row({{"number", "12ab"}, {"word", "true"}, {"zero", "0"}});
    EXPECT_EQ(row.convertToInt("number"), 12);
    EXPECT_EQ(row.convertToInt("absent"), 0);
    EXPECT_TRUE(row.convertToBool("word"));
    EXPECT_TRUE(row.convertToBool("number"));
    EXPECT_FALSE(row.convertToBool("zero"));
}

TEST_F(TablesTest, GroupsMatchWholeSegmentsAndAMissingKeyAddsNothing)
{
    using Sounds = ConfigDataTemplate<SoundTemplate>;
    // This lookup comes before the count: an entry left behind by the miss would make it 232.
    EXPECT_EQ(Sounds::Tem("common:getfree"), nullptr);
    EXPECT_EQ(Sounds::mapdata().size(), 231);
    EXPECT_EQ(Sounds::Lis("Common").size(), 40);
    EXPECT_TRUE(Sounds::Lis("Comm").empty());
    EXPECT_EQ(LockHelper::getLvLock("pet09_cloth01"), 1);
}

}  // namespace
}  // namespace tavro
