#pragma once

#include "engine/files/Value.h"

#include <map>
#include <string>

namespace tavro {

/// In the writable folder.
constexpr const char* SettingsFileName = "settings.json";

/// The saved settings: flags, numbers and texts by key. A write is readable at once, but reaches the disk only with the
/// next flush, all of them together. A missing key gives the fallback, and a value of another type is converted.
class Settings final {
public:
    /// What the last open found amiss, for whoever can tell the player.
    enum class Trouble {
        None,
        /// The file was damaged or far too large, so it lies beside under another name, and the values start afresh.
        SetAside,
        /// The file could not be read, or not be set aside, so nothing is saved until the next open.
        NotSaving,
    };

    static Settings& instance();

    /// Takes its values from the file from now on. A damaged file, or one far too large, is set aside under a name that
    /// no earlier one has. A file that cannot be read is left as it is, and then nothing is saved until the next open.
    /// Either is told on the notice board, as a failed flush is.
    void open(std::string path);
    /// Replaces the file, if anything has changed. False when that fails, which leaves the old file as it was.
    bool flush();
    Trouble getTrouble() const { return m_trouble; }

    /// Null when the key is missing.
    const Value* find(const std::string& key) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    /// A value that is not a finite number removes the key.
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, std::string value);
    void remove(const std::string& key);

private:
    void read(std::string path);
    Value asNumber(const std::string& key) const;
    void set(const std::string& key, Value value);
    void setDamagedFileAside();

    std::string m_path;
    std::map<std::string, Value> m_values;
    bool m_changed = false;
    Trouble m_trouble = Trouble::None;
};

}  // namespace tavro
