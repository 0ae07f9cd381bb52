/*
 * Looks up the game's texts by key and picks the XML file that fits the current language.
 */
#include "data/tables/MessageTemplate.h"

namespace tavro {

std::string MessageTemplate::textOf(const std::string& key)
{
    const MessageTemplate* row = ConfigDataTemplateXml<MessageTemplate>::Tem(key);
    return row ? row->text : "";
}

void MessageTemplate::InitData()
{
    ConfigDataTemplateXml<MessageTemplate>::buildFromFile();
}

std::string MessageTemplate::getFile()
{
    const std::string& language = ConfigLanguageSetting::instance()->getCurLanguageName();
    // "Korean" gives "configXml/MessageTemplate_Korean.xml"; a language not named here gets the
    // file without a suffix, even if one of its own exists.
    const bool hasOwnFile = language == "Chinese" || language == "Korean";
    return "configXml/MessageTemplate" + (hasOwnFile ? "_" + language : "") + ".xml";
}

MessageTemplate MessageTemplate::fromRow(const XmlTableAttributes& row)
{
    return {row.convertToString("Key"), row.convertToString("Text")};
}

}  // namespace tavro
