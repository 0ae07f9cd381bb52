/*
 * Keeps a layout as the tree that was read and stores changes beside it, as edits under the nodes'
 * names. They take effect when getText() writes the tree out as JSON, so counts and names come
 * from the unchanged tree, whatever edits came before. The layout's own node lies in no list, so
 * no edit reaches it. A file that could not be read has no tree: the counts are then 0, and the
 * names and the text are empty.
 */
#include "play/support/LayoutEdit.h"

#include <cmath>
#include <functional>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace tavro {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

bool isNode(const Value& value)
{
    return value.isMap() && value["ctype"].isText() && value["Name"].isText();
}

std::string nameOf(const Value& node)
{
    return node["Name"].asText();
}

enum class Nodes {
    All,
    /// Those in a list of children, as every node but the layout's own is, and which alone can be changed.
    Listed,
};

/// Calls `visit` for every node in the tree, parents before their children.
void forEachNode(const Value& value, const std::function<void(const Value&)>& visit, Nodes nodes = Nodes::All,
                 bool isListed = false)
{
    // With Listed, a node that is the value of a key is passed over, but the walk still goes on
    // below it.
    if (isNode(value) && (nodes == Nodes::All || isListed))
        visit(value);
    for (const Value& entry : value)
        forEachNode(entry, visit, nodes, value.isList());
}

void writeText(Writer& writer, const std::string& text)
{
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeNumber(Writer& writer, double number)
{
    // Up to 2^53 a double holds whole numbers exactly. 12345678901 is thus written as an integer,
    // while 0.25 and 1e-7 differ from their truncated values and go out as doubles.
    constexpr double LargestExact = 9007199254740992.0;
    if (std::trunc(number) == number && std::abs(number) <= LargestExact)
        writer.Int64(static_cast<std::int64_t>(number));
    else
        writer.Double(number);
}

}  // namespace

LayoutEdit::LayoutEdit(const std::string& file) : m_root(readJson(file)) {}

std::set<std::string> LayoutEdit::getNames() const
{
    std::set<std::string> names;
    if (m_root)
        forEachNode(*m_root, [&](const Value& node) { names.insert(nameOf(node)); });
    return names;
}

std::set<std::string> LayoutEdit::getGone() const
{
    std::set<std::string> gone;
    if (!m_root)
        return gone;
    forEachNode(
        *m_root,
        [&](const Value& node) {
            // A name counts as gone once one node of it goes, even if another of that name stays
            // elsewhere. Removed nodes inside removed ones are visited twice, which the set
            // absorbs.
            const auto found = m_edits.find(nameOf(node));
            if (found != m_edits.end() && found->second.change == Change::Remove)
                forEachNode(node, [&](const Value& below) { gone.insert(nameOf(below)); });
        },
        Nodes::Listed);
    return gone;
}

int LayoutEdit::add(const std::string& name, Edit edit)
{
    int found = 0;
    if (m_root)
        forEachNode(
            *m_root, [&](const Value& node) { found += nameOf(node) == name ? 1 : 0; }, Nodes::Listed);
    // One edit is kept for a name, so a later change replaces an earlier one. A name that no node
    // has is stored too, and changes nothing.
    m_edits.insert_or_assign(name, std::move(edit));
    return found;
}

int LayoutEdit::remove(const std::string& name)
{
    return add(name, {.change = Change::Remove});
}

int LayoutEdit::empty(const std::string& name)
{
    return add(name, {.change = Change::Empty});
}

int LayoutEdit::retype(const std::string& name, const std::string& kind)
{
    return add(name, {.change = Change::Retype, .kind = kind});
}

std::string LayoutEdit::getText() const
{
    if (!m_root)
        return {};
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    // A std::function, so that it can call itself. The edit belongs to the value being written and
    // is not handed down to what lies below.
    const std::function<void(const Value&, const Edit*)> write = [&](const Value& value, const Edit* edit) {
        switch (value.kind()) {
        case Value::Kind::Null:
            writer.Null();
            break;
        case Value::Kind::Bool:
            writer.Bool(value.asBool());
            break;
        case Value::Kind::Number:
            writeNumber(writer, value.asDouble());
            break;
        case Value::Kind::Text:
            writeText(writer, value.asText());
            break;
        case Value::Kind::List:
            writer.StartArray();
            for (const Value& entry : value) {
                // Edits are looked up for entries of lists alone, which matches the nodes that
                // add() counts.
                const auto found = isNode(entry) ? m_edits.find(nameOf(entry)) : m_edits.end();
                const Edit* own = found == m_edits.end() ? nullptr : &found->second;
                if (!own || own->change != Change::Remove)
                    write(entry, own);
            }
            writer.EndArray();
            break;
        case Value::Kind::Map:
            writer.StartObject();
            for (const Value& entry : value) {
                writeText(writer, entry.key());
                if (edit && edit->change == Change::Retype && entry.key() == "ctype")
                    writeText(writer, edit->kind);
                else if (edit && edit->change == Change::Empty && entry.key() == "Children")
                    write(Value(Value::Kind::List), nullptr);
                else
                    write(entry, nullptr);
            }
            writer.EndObject();
            break;
        }
    };
    write(*m_root, nullptr);
    return buffer.GetString();
}

void PrintTo(const LayoutDamage& damage, std::ostream* out)
{
    *out << damage.name;
}

}  // namespace tavro
