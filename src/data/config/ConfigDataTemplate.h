#pragma once

#include "data/config/ConfigLanguageSetting.h"

#include <map>
#include <string>
#include <vector>

namespace tavro {

/// The process-wide table of the records of class T, by their `key`. T::InitData() fills it through build().
/// Pointers to records are good until the language changes.
template <class T>
class ConfigDataTemplate {
public:
    /// The record of that key, or null.
    static T* Tem(const std::string& key)
    {
        T::InitData();
        const auto found = s_records.find(key);
        return found == s_records.end() ? nullptr : &found->second;
    }

    /// The records whose keys begin with these whole colon-separated segments, in key order.
    static std::vector<T*> Lis(std::string prefix)
    {
        T::InitData();
        if (!prefix.ends_with(':'))
            prefix += ':';

        std::vector<T*> group;
        for (auto& [key, record] : s_records) {
            if ((key + ':').starts_with(prefix))
                group.push_back(&record);
        }
        return group;
    }

    /// Every record, in key order.
    static const std::map<std::string, T>& mapdata()
    {
        T::InitData();
        return s_records;
    }

    /// Replaces the records by `makeRows()`, unless they were made for the current language. Of two rows with one key
    /// the first wins.
    static void build(std::vector<T> (*makeRows)())
    {
        const std::string& language = ConfigLanguageSetting::instance()->getCurLanguageName();
        if (language == s_lastLoadLanguage)
            return;

        s_lastLoadLanguage = language;
        s_records.clear();
        for (const T& row : makeRows())
            s_records.try_emplace(row.key, row);
    }

private:
    static inline std::map<std::string, T> s_records;
    static inline std::string s_lastLoadLanguage = "None";
};

}  // namespace tavro
