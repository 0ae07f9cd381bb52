#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Value.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <utility>

namespace tavro {

namespace {

/// Receives the parser's events, whose names are RapidJSON's.
class TreeBuilder final : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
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
        return std::from_chars(text, text + length, number).ec == std::errc() && add(Value(number));
    }

    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        m_key.assign(text, length);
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
        place(std::move(value));
        return true;
    }

    bool open(Value::Kind kind)
    {
        m_open.push_back(&place(Value(kind)));
        return m_open.size() <= Value::MaxDepth;
    }

    bool close()
    {
        m_open.pop_back();
        return true;
    }

    std::optional<Value> m_root;
    std::vector<Value*> m_open;
    std::string m_key;
};

}  // namespace

std::optional<Value> parseJson(std::string_view text, const std::string& nameForLog)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    constexpr unsigned Flags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    rapidjson::MemoryStream stream(text.data(), text.size());
    TreeBuilder builder;
    const auto result = rapidjson::Reader().Parse<Flags>(stream, builder);
    if (result.IsError()) {
        const bool refused = result.Code() == rapidjson::kParseErrorTermination;
        logError("%s is not valid JSON at byte %zu: %s", nameForLog.c_str(), result.Offset(),
                 refused ? "Too deep, or a number out of range." : rapidjson::GetParseError_En(result.Code()));
        return std::nullopt;
    }
    return builder.takeRoot();
}

std::optional<Value> readJson(const std::string& file)
{
    const auto data = Files::instance().readData(file);
    return data ? parseJson(asText(*data), file) : std::nullopt;
}

}  // namespace tavro
