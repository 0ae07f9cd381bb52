#pragma once

#include <map>
#include <string>

namespace tavro {

/// The columns of one row. A missing one reads as an empty text, 0 or false.
class XmlTableAttributes final {
public:
    explicit XmlTableAttributes(std::map<std::string, std::string> values) : m_values(std::move(values)) {}

    std::string convertToString(const std::string& name) const;
    /// Both read the number that the text begins with.
    int convertToInt(const std::string& name) const;
    float convertToFloat(const std::string& name) const;
    /// True for "true" and for a number other than 0.
    bool convertToBool(const std::string& name) const;

private:
    std::map<std::string, std::string> m_values;
};

/// The children of a file's root "XML_TABLE", each under the value of its first attribute.
class XmlTable final {
public:
    /// A missing or malformed file is logged, and adds no rows.
    void parse(const std::string& file);

    const std::map<std::string, XmlTableAttributes>& queryAttributes() const { return m_rows; }
    /// Null when there is no such row.
    const XmlTableAttributes* queryAttribute(const std::string& rowKey) const;

private:
    std::map<std::string, XmlTableAttributes> m_rows;
};

}  // namespace tavro
