#pragma once

#include "data/config/ConfigDataTemplate.h"
#include "data/config/XmlTable.h"

namespace tavro {

/// A table whose rows stand in an XML file. T gives `getFile()`, for the current language, and `fromRow(attributes)`.
template <class T>
class ConfigDataTemplateXml final : public ConfigDataTemplate<T> {
public:
    static void buildFromFile() { ConfigDataTemplate<T>::build(readRows); }

private:
    static std::vector<T> readRows()
    {
        XmlTable table;
        table.parse(T::getFile());

        std::vector<T> rows;
        for (const auto& [key, attributes] : table.queryAttributes())
            rows.push_back(T::fromRow(attributes));
        return rows;
    }
};

}  // namespace tavro
