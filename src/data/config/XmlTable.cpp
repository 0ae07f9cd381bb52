/*
 * Reads an XML file into rows of text columns, and turns a column into a number or a flag only
 * when asked. parse() copies names and values out of the document, so the rows outlive it. It adds
 * to the rows already there and never replaces one.
 */
#include "data/config/XmlTable.h"

#include "engine/files/Files.h"

#include <tinyxml2.h>

#include <cstdlib>

namespace tavro {

std::string XmlTableAttributes::convertToString(const std::string& name) const
{
    const auto found = m_values.find(name);
    return found == m_values.end() ? "" : found->second;
}

int XmlTableAttributes::convertToInt(const std::string& name) const
{
    // "12px" gives 12, while "abc" and a missing column give 0.
    return std::atoi(convertToString(name).c_str());
}

float XmlTableAttributes::convertToFloat(const std::string& name) const
{
    return std::strtof(convertToString(name).c_str(), nullptr);
}

bool XmlTableAttributes::convertToBool(const std::string& name) const
{
    // "true" reads as 0 in the first test and needs the second, which is exact: "True" is false.
    return convertToInt(name) != 0 || convertToString(name) == "true";
}

void XmlTable::parse(const std::string& file)
{
    const auto data = Files::instance().readData(file);
    if (!data)
        return;

    tinyxml2::XMLDocument document;
    const bool parsed = document.Parse(asText(*data).data(), data->size()) == tinyxml2::XML_SUCCESS;
    const auto* root = parsed ? document.FirstChildElement("XML_TABLE") : nullptr;
    if (!root) {
        Files::instance().tellRefused(file, "%s is not a valid table", file.c_str());
        return;
    }

    for (const auto* row = root->FirstChildElement(); row; row = row->NextSiblingElement()) {
        std::map<std::string, std::string> values;
        for (const auto* attribute = row->FirstAttribute(); attribute; attribute = attribute->Next())
            values.try_emplace(attribute->Name(), attribute->Value());
        // A row without attributes has no key; skipping it also keeps FirstAttribute() from being
        // null here. The key attribute stays among the columns too.
        if (!values.empty())
            m_rows.try_emplace(row->FirstAttribute()->Value(), std::move(values));
    }
}

const XmlTableAttributes* XmlTable::queryAttribute(const std::string& rowKey) const
{
    const auto found = m_rows.find(rowKey);
    return found == m_rows.end() ? nullptr : &found->second;
}

}  // namespace tavro
