#pragma once

#include "engine/files/Settings.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace tavro {

/// A text that the platform side shows, in Chinese on a Chinese desktop and else in English.
struct LocalText {
    const char* english;
    const char* chinese;

    const char* get() const;
};

/// A fault that the child cannot mend and the log alone would keep from the grown-up, for the platform side to show in
/// a box over the game.
struct Notice {
    enum class Kind { SavesSetAside, SavesUnreadable, SaveFailed, PackDamaged };

    Kind kind = Kind::SaveFailed;
    /// The small print under the message: a path, and why.
    std::string detail;

    const LocalText& getText() const;
};

/// Gathers notices from any thread until the platform side takes them on the main thread. Each fault is told once
/// while it lasts: the saves that fail for one reason once, by the first of them, until that file is saved again, so
/// that a fault that comes back is told again, and a damaged file of the pack once a run, since nothing mends it
/// before the game is installed again.
class NoticeBoard final {
public:
    static NoticeBoard& instance();

    void post(Notice notice);
    /// After each write of a file of the saves, with the failing call's own `error`, or none. A failure names `failed`:
    /// the file, or the folder on its way that could not be made.
    void reportSave(const std::string& file, const std::error_code& error, const std::string& failed);
    void reportSave(const std::string& file, const std::error_code& error) { reportSave(file, error, file); }
    /// What the opening of the saves at `path` found amiss, if anything.
    void reportSavesTrouble(Settings::Trouble trouble, const std::string& path);
    /// Of a file of the pack that is missing or damaged, by the name it is looked for by: each is told once a run, by
    /// `path`, since nothing mends it before the game is installed again.
    void reportDamagedPack(const std::string& packName, const std::string& path);
    /// Of a screen or a pet that could not be made: told by `what` only when no file of the pack has been told of this
    /// run, since a file that has is the likelier cause, and its box has said what mends it.
    void reportUnmade(const std::string& what);

    /// Oldest first; each is taken once.
    std::vector<Notice> take();
    /// Forgets what has been told, as at the start of a run.
    void reset();

private:
    struct FailingSave {
        std::error_code error;
        /// Whether a notice named this file, for this error.
        bool isTold = false;
    };

    std::mutex m_mutex;
    std::vector<Notice> m_waiting;
    /// The files whose last save failed.
    std::map<std::string, FailingSave> m_failingSaves;
    std::set<std::string> m_packFilesTold;
    bool m_unmadeToldOf = false;
};

}  // namespace tavro
