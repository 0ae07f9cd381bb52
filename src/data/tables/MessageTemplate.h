#pragma once

#include "data/config/ConfigDataTemplateXml.h"

namespace tavro {

/// A text that the game shows, in the current language.
struct MessageTemplate {
    std::string key;
    std::string text;

    /// Empty for a key without a row.
    static std::string textOf(const std::string& key);

    static void InitData();
    static std::string getFile();
    static MessageTemplate fromRow(const XmlTableAttributes& row);
};

}  // namespace tavro
