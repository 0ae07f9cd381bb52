#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Value.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace tavro {

namespace {

/// Receives the parser's events, whose names are RapidJSON's.
class TreeBuilder final : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    TreeBuilder(const std::string& nameForLog, UnreadableEntries unreadable)
        : m_nameForLog(nameForLog), m_leavesOut(unreadable == UnreadableEntries::LeaveOut)
    {
    }

    bool Null() { return add(Value()); }
    bool Bool(bool flag) { return add(Value(flag)); }
    bool String(const char* text, rapidjson::SizeType length, bool) { return add(Value(std::string(text, length))); }
    bool StartObject() { return open(Value::Kind::Map); }
    bool StartArray() { return open(Value::Kind::List); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    /// Converted here, because the parser's own exact conversion overruns its tables on extreme exponents.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        double number = 0;
        if (std::from_chars(text, text + length, number).ec == std::errc())
            return add(Value(number));
        return leaveOut("a number out of range");
    }

    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        if (m_skipping)
            return true;
        m_key.assign(text, length);
        if (m_depth == 1)
            m_entryKey = m_key;
        return true;
    }

    Value takeRoot() { return std::move(*m_root); }

private:
    Value& place(Value value)
    {
        if (m_open.empty())
            return m_root.emplace(std::move(value));
        return m_open.back()->append(std::exchange(m_key, {}), std::move(value));
    }

    bool add(Value value)
    {
        if (!m_skipping)
            place(std::move(value));
        return true;
    }

    bool open(Value::Kind kind)
    {
        ++m_depth;
        if (m_skipping)
            return true;
        if (m_depth > Value::MaxDepth)
            return leaveOut("nested too deep");
        m_open.push_back(&place(Value(kind)));
        return true;
    }

    bool close()
    {
        --m_depth;
        if (m_skipping)
            m_skipping = m_depth > 1;
        else
            m_open.pop_back();
        return true;
    }

    /// Drops the entry of the root object that holds what cannot be read, and skips the rest of it; false, which
    /// refuses the file, when that is not asked for or there is no such entry.
    bool leaveOut(const char* reason)
    {
        if (!m_leavesOut || m_depth < 1 || !m_root->isMap())
            return false;
        logError("%s: the entry \"%s\" holds %s, and is left out", m_nameForLog.c_str(), m_entryKey.c_str(), reason);
        m_key.clear();
        if (m_depth > 1) {
            // The entry is the last that the root holds, and everything open lies within it.
            m_root->removeLast();
            m_open.resize(1);
            m_skipping = true;
        }
        return true;
    }

    const std::string& m_nameForLog;
    const bool m_leavesOut;
    std::optional<Value> m_root;
    std::vector<Value*> m_open;
    std::string m_key;
    /// Of the entry of the root that is being read.
    std::string m_entryKey;
    /// How many objects and lists are open, skipped ones too.
    int m_depth = 0;
    bool m_skipping = false;
};

/// The parser refuses a number too large for a double before any handler sees it, which cannot then leave its entry
/// out. Each such number is written as one too small to hold instead, which the handler does leave out, and the text is
/// read again, as often as this.
constexpr int MostRewrites = 100;

std::string withTinyNumberAt(std::string_view text, std::size_t offset)
{
    constexpr std::string_view Tiny = "1e-999";
    const std::size_t end = std::min(text.find_first_not_of("+-.0123456789eE", offset), text.size());
    return std::string(text.substr(0, offset)).append(Tiny).append(text.substr(end));
}

/// Says in `problem` where and why the text is not JSON.
std::optional<Value> parse(std::string_view text, const std::string& nameForLog, UnreadableEntries unreadable,
                           std::string& problem)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    constexpr unsigned Flags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    std::string rewritten;
    for (int rewrites = 0;; ++rewrites) {
        rapidjson::MemoryStream stream(text.data(), text.size());
        TreeBuilder builder(nameForLog, unreadable);
        const auto result = rapidjson::Reader().Parse<Flags>(stream, builder);
        if (!result.IsError())
            return builder.takeRoot();

        if (unreadable == UnreadableEntries::LeaveOut && result.Code() == rapidjson::kParseErrorNumberTooBig &&
            rewrites < MostRewrites) {
            rewritten = withTinyNumberAt(text, result.Offset());
            text = rewritten;
            continue;
        }
        const bool refused = result.Code() == rapidjson::kParseErrorTermination;
        problem =
            formatText("at byte %zu: %s", result.Offset(),
                       refused ? "Too deep, or a number out of range." : rapidjson::GetParseError_En(result.Code()));
        return std::nullopt;
    }
}

}  // namespace

std::optional<Value> parseJson(std::string_view text, const std::string& nameForLog, UnreadableEntries unreadable)
{
    std::string problem;
    auto json = parse(text, nameForLog, unreadable, problem);
    if (!json)
        logError("%s is not valid JSON %s", nameForLog.c_str(), problem.c_str());
    return json;
}

std::optional<Value> readJson(const std::string& file)
{
    const auto data = Files::instance().readData(file);
    if (!data)
        return std::nullopt;
    std::string problem;
    auto json = parse(asText(*data), file, UnreadableEntries::RefuseTheFile, problem);
    if (!json)
        Files::instance().tellRefused(file, "%s is not valid JSON %s", file.c_str(), problem.c_str());
    return json;
}

}  // namespace tavro
