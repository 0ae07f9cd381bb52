#include "engine/files/Settings.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Notices.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace tavro {

namespace {

constexpr const char* DamagedSuffix = ".damaged";
/// Beyond these, something keeps damaging the file, and another copy of it would help nobody.
constexpr int MostDamagedFiles = 1000;

/// Fails with EEXIST when `to` is there already, even as a link to nothing, so that an earlier copy is never lost.
bool moveToFreeName(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EPERM && errno != EOPNOTSUPP)
        return false;

    // The file system, or a sandbox, cannot refuse to replace, so only a file that is there already is spared.
    struct stat status {};
    if (::lstat(to.c_str(), &status) == 0 || errno != ENOENT) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

Settings& Settings::instance()
{
    return immortal<Settings>();
}

void Settings::open(std::string path)
{
    read(path);
    // Nobody at the desktop reads the log, and the child's progress may be lost or go unsaved.
    NoticeBoard::instance().reportSavesTrouble(m_trouble, path);
}

void Settings::read(std::string path)
{
    m_path = std::move(path);
    m_values.clear();
    m_changed = false;
    m_trouble = Trouble::None;
    if (!Files::instance().exists(m_path))
        return;

    ReadFailure failure = ReadFailure::None;
    const auto text = Files::instance().readText(m_path, failure);
    if (failure == ReadFailure::Missing)
        return;
    if (failure == ReadFailure::Unreadable) {
        // What it holds may be whole, for a later start that can read it.
        logError("The settings in %s are left as they are, and nothing played in this run is saved", m_path.c_str());
        m_path.clear();
        m_trouble = Trouble::NotSaving;
        return;
    }

    const auto root = text ? parseJson(*text, m_path, UnreadableEntries::LeaveOut) : std::nullopt;
    if (!root || !root->isMap()) {
        setDamagedFileAside();
        return;
    }
    for (const Value& entry : *root) {
        if (entry.isText() || entry.isNumber() || entry.kind() == Value::Kind::Bool)
            m_values[entry.key()] = entry;
    }
}

void Settings::setDamagedFileAside()
{
    for (int number = 1; number <= MostDamagedFiles; ++number) {
        const std::string aside =
            number == 1 ? m_path + DamagedSuffix : formatText("%s%s%d", m_path.c_str(), DamagedSuffix, number);
        if (moveToFreeName(m_path, aside)) {
            logWarning("The damaged settings are kept as %s", aside.c_str());
            m_trouble = Trouble::SetAside;
            return;
        }
        if (errno != EEXIST)
            break;
    }
    logError("Cannot set the damaged %s aside, so nothing will be saved", m_path.c_str());
    m_path.clear();
    m_trouble = Trouble::NotSaving;
}

bool Settings::flush()
{
    if (!m_changed)
        return true;

    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : m_values) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        if (const std::string text = value.asText(); value.isText())
            writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        else if (!value.isNumber())
            writer.Bool(value.asBool());
        else if (value.asDouble() == value.asInt())
            writer.Int(value.asInt());
        else
            writer.Double(value.asDouble());
    }
    writer.EndObject();

    if (m_path.empty())
        return false;
    std::error_code error;
    const bool written = Files::writeAtomically(m_path, std::string_view(buffer.GetString(), buffer.GetSize()), error);
    // Nobody at the desktop reads the log, and progress made since the last good save would be lost at the exit.
    NoticeBoard::instance().reportSave(m_path, error);
    m_changed = !written;
    return written;
}

const Value* Settings::find(const std::string& key) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

/// The stored value as a flag or a number, or null when it is missing or a text that spells neither.
Value Settings::asNumber(const std::string& key) const
{
    const Value* value = find(key);
    if (!value || !value->isText())
        return value ? *value : Value();

    const std::string text = value->asText();
    if (text == "true" || text == "false")
        return Value(text == "true");
    double number = 0;
    const bool parsed = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
    return parsed && std::isfinite(number) ? Value(number) : Value();
}

bool Settings::getBool(const std::string& key, bool fallback) const
{
    return asNumber(key).asBool(fallback);
}

int Settings::getInt(const std::string& key, int fallback) const
{
    return asNumber(key).asInt(fallback);
}

float Settings::getFloat(const std::string& key, float fallback) const
{
    return asNumber(key).asFloat(fallback);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const
{
    const Value* value = find(key);
    if (!value)
        return fallback;
    // The file keeps no sign for a zero.
    if (value->isNumber())
        return value->asDouble() == 0 ? "0" : formatText("%.10g", value->asDouble());
    return value->asText(value->asBool() ? "true" : "false");
}

void Settings::setBool(const std::string& key, bool value)
{
    set(key, Value(value));
}

void Settings::setInt(const std::string& key, int value)
{
    set(key, Value(static_cast<double>(value)));
}

void Settings::setFloat(const std::string& key, float value)
{
    if (std::isfinite(value))
        set(key, Value(static_cast<double>(value)));
    else
        remove(key);
}

void Settings::setString(const std::string& key, std::string value)
{
    set(key, Value(std::move(value)));
}

void Settings::remove(const std::string& key)
{
    m_changed |= m_values.erase(key) > 0;
}

void Settings::set(const std::string& key, Value value)
{
    Value& stored = m_values[key];
    m_changed |=
        stored.kind() != value.kind() || stored.asDouble() != value.asDouble() || stored.asText() != value.asText();
    stored = std::move(value);
}

}  // namespace tavro
