/*
 * Writes a JSON object piece by piece into a string. The constructor opens the object, each add
 * call writes a key and then its value, and finish() closes the object and gives the text, so it
 * comes last and just once. Nested lists and objects go through the same writer, in the order of
 * the calls.
 */
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavro {

/// Builds one JSON object on one line.
class JsonLine final {
public:
    JsonLine()
    {
        m_writer.SetMaxDecimalPlaces(Decimals);
        m_writer.StartObject();
    }

    template <class T>
    void add(const char* key, const T& value)
    {
        m_writer.Key(key);
        put(value);
    }
    void addNumbers(const char* key, std::initializer_list<double> numbers)
    {
        addList(key, numbers, [this](double number) { put(number); });
    }
    /// `putItem` writes one value for each item.
    template <class Items, class PutItem>
    void addList(const char* key, const Items& items, PutItem putItem)
    {
        m_writer.Key(key);
        m_writer.StartArray();
        for (const auto& item : items)
            putItem(item);
        m_writer.EndArray();
    }
    // While `addMembers` runs, add() writes into the nested object.
    template <class AddMembers>
    void addObject(const char* key, AddMembers addMembers)
    {
        m_writer.Key(key);
        putObject(addMembers);
    }

    template <class AddMembers>
    void putObject(AddMembers addMembers)
    {
        m_writer.StartObject();
        addMembers();
        m_writer.EndObject();
    }
    void put(std::nullptr_t) { m_writer.Null(); }
    void put(bool flag) { m_writer.Bool(flag); }
    void put(int number) { m_writer.Int(number); }
    void put(const std::string& text) { m_writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size())); }
    void put(double number)
    {
        // JSON has no NaN or infinity, so these become null. Huge numbers are sorted out before
        // the cast, which could overflow. Whole ones lose their point, so 3.0 is written as 3, and
        // 0.1f, widened to 0.10000000149, is rounded back to 0.1.
        if (!std::isfinite(number))
            m_writer.Null();
        else if (std::abs(number) >= LargestWhole)
            m_writer.Double(number);
        else if (number == std::trunc(number))
            m_writer.Int64(static_cast<std::int64_t>(number));
        else
            m_writer.Double(std::round(number * DecimalScale) / DecimalScale);
    }

    std::string finish()
    {
        m_writer.EndObject();
        return m_buffer.GetString();
    }

private:
    // Enough for a float, without the digits that widening it to a double invents.
    static constexpr int Decimals = 6;
    static constexpr double DecimalScale = 1e6;
    static constexpr double LargestWhole = 1e15;

    rapidjson::StringBuffer m_buffer;
    // Declared after the buffer, which it needs when it is built.
    rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};

}  // namespace tavro
