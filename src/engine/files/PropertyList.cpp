/*
 * Turns XML property lists into Value trees. The text must first pass tinyxml2, then libplist
 * builds its nodes, and the convert functions call one another to copy them, so the result needs
 * nothing of libplist's once the nodes are freed. Text and files share this path and differ in how
 * a refusal is reported.
 */
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Value.h"

#include <plist/plist.h>
#include <tinyxml2.h>

#include <cstdlib>
#include <memory>

namespace tavro {

namespace {

// Owns memory that libplist allocates and leaves to the caller to free, here a dictionary's
// iterator and its keys.
template <class T>
using Allocated = std::unique_ptr<T, decltype([](T* memory) { std::free(memory); })>;

// Adapts libplist's getters, which write through a pointer; the result stays zero or null when the
// getter writes nothing.
template <class T>
T fetch(plist_t node, void (*getter)(plist_t, T*))
{
    T result{};
    getter(node, &result);
    return result;
}

Value convert(plist_t node);

Value convertList(plist_t node)
{
    Value list(Value::Kind::List);
    for (std::uint32_t index = 0; index < plist_array_get_size(node); ++index)
        list.append({}, convert(plist_array_get_item(node, index)));
    return list;
}

Value convertMap(plist_t node)
{
    Value map(Value::Kind::Map);
    const Allocated<void> iterator(fetch(node, plist_dict_new_iter));
    while (true) {
        char* name = nullptr;
        plist_t entry = nullptr;
        plist_dict_next_item(node, iterator.get(), &name, &entry);
        const Allocated<char> key(name);
        // Past the last entry libplist leaves both null, which ends the loop.
        if (!entry || !key)
            return map;
        map.append(key.get(), convert(entry));
    }
}

Value convert(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
        return Value(fetch(node, plist_get_bool_val) != 0);
    case PLIST_UINT:
        // A negative integer arrives as its unsigned bits: -1 comes as 2^64 - 1, and the signed
        // cast restores it before it becomes a double.
        return Value(static_cast<double>(static_cast<std::int64_t>(fetch(node, plist_get_uint_val))));
    case PLIST_REAL:
        return Value(fetch(node, plist_get_real_val));
    case PLIST_STRING: {
        const char* text = plist_get_string_ptr(node, nullptr);
        return Value(std::string(text ? text : ""));
    }
    case PLIST_ARRAY:
        return convertList(node);
    case PLIST_DICT:
        return convertMap(node);
    default:
        // Dates, raw data and other kinds become null, but keep their place in the list or map.
        return {};
    }
}

std::optional<Value> parse(std::string_view xml)
{
    // libplist accepts a file that breaks off between two entries, and recurses without a limit. The XML parser
    // refuses both.
    plist_t root = nullptr;
    if (tinyxml2::XMLDocument().Parse(xml.data(), xml.size()) == tinyxml2::XML_SUCCESS)
        plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &root);
    // Still null when either parser refused the text.
    if (!root)
        return std::nullopt;

    Value value = convert(root);
    plist_free(root);
    return value;
}

}  // namespace

std::optional<Value> parsePropertyList(std::string_view xml, const std::string& nameForLog)
{
    auto list = parse(xml);
    if (!list)
        logError("%s is not a valid property list", nameForLog.c_str());
    return list;
}

std::optional<Value> readPropertyList(const std::string& file)
{
    const auto data = Files::instance().readData(file);
    auto list = data ? parse(asText(*data)) : std::nullopt;
    if (data && !list)
        Files::instance().tellRefused(file, "%s is not a valid property list", file.c_str());
    return list;
}

}  // namespace tavro
