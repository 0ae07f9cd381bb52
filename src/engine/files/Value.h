#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

/// A tree read from a JSON file or a property list. Reading never fails: what is absent is the null value, and a value
/// of the wrong kind gives the fallback, so `root["size"]["x"].asFloat(1)` is safe on any file.
class Value final {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };

    /// Deeper files are refused, which lets their readers recurse.
    static constexpr int MaxDepth = 256;

    Value() = default;
    explicit Value(Kind kind) : m_kind(kind) {}
    explicit Value(bool flag) : m_kind(Kind::Bool), m_number(flag ? 1 : 0) {}
    explicit Value(double number) : m_kind(Kind::Number), m_number(number) {}
    explicit Value(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isNumber() const { return m_kind == Kind::Number; }
    bool isText() const { return m_kind == Kind::Text; }
    bool isList() const { return m_kind == Kind::List; }
    bool isMap() const { return m_kind == Kind::Map; }

    /// Flags and numbers stand for each other. Numbers are cut to the range of the result.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asText(std::string_view fallback = {}) const;

    /// The name under which a map holds this value.
    const std::string& key() const { return m_key; }
    /// The first entry whose key matches, ignoring the case of letters.
    const Value& operator[](std::string_view key) const;
    const Value& at(std::size_t index) const;
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }

    /// The entries of a list or a map, in the order of the file.
    std::size_t size() const { return m_entries.size(); }
    std::vector<Value>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Value>::const_iterator end() const { return m_entries.end(); }

    Value& append(std::string key, Value value);
    void removeLast() { m_entries.pop_back(); }

private:
    bool isNumeric() const { return m_kind == Kind::Bool || m_kind == Kind::Number; }

    Kind m_kind = Kind::Null;
    double m_number = 0;
    std::string m_text;
    std::string m_key;
    std::vector<Value> m_entries;
};

// A missing or malformed file gives nothing and one log line that names it. All are safe on any thread.

/// What a JSON reader does with an entry of the root object that cannot be read: a number beyond the range of a double,
/// or a value nested deeper than MaxDepth.
enum class UnreadableEntries {
    RefuseTheFile,
    /// Logs the entry and keeps the others.
    LeaveOut,
};

std::optional<Value> parseJson(std::string_view text, const std::string& nameForLog,
                               UnreadableEntries unreadable = UnreadableEntries::RefuseTheFile);
std::optional<Value> readJson(const std::string& file);
std::optional<Value> parsePropertyList(std::string_view xml, const std::string& nameForLog);
std::optional<Value> readPropertyList(const std::string& file);

}  // namespace tavro
