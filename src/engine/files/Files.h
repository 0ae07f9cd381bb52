#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tavro {

using Bytes = std::vector<std::uint8_t>;

inline std::string_view asText(const Bytes& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Why a read gave nothing.
enum class ReadFailure { None, Missing, Unreadable, TooLarge };

/// What tells one content of a file from another without reading it: a file that is written again, or replaced, has
/// another stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t node = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

/// Why a write failed, where the system has no code that says it: what stands in the file's place, or a picture that
/// cannot be encoded.
enum class WriteFailure { Folder = 1, Fifo, Device, Socket, UnknownKind, Unencodable };

std::error_code make_error_code(WriteFailure failure);

/// Finds and reads resources, and knows the folder that the game may write to. A name is either absolute, or relative
/// to the search paths. Nothing about a file is remembered, and every operation may be called from any thread.
class Files final {
public:
    using DataFilter = std::function<void(Bytes&)>;

    static Files& instance();

    /// Makes `folder` the only search path, and the base of relative ones.
    void setResourceFolder(const std::string& folder);
    void addSearchPath(const std::string& folder, bool inFront = false);
    std::vector<std::string> getSearchPaths() const;

    /// Creates the folder when it is missing; false when that fails.
    bool setWritablePath(const std::string& folder);
    /// Ends with "/".
    std::string getWritablePath() const;

    /// The path of the file or folder, or empty when there is none.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }
    /// Like fullPath, but a missing file is logged, as a miss when it belongs to the pack.
    std::string require(const std::string& name) const;

    /// The name by which a file of the pack is looked for, or empty for a file elsewhere, such as in the saves. A
    /// relative name is one of the pack's.
    std::string packNameOf(const std::string& name) const;
    /// Tells the grown-up, once a run, that a file of the pack is missing or that its reader refused it, since only
    /// installing the game again mends that. A file of the saves is not told here: the game makes its pictures afresh,
    /// and the saves have notices of their own.
    void tellDamaged(const std::string& name) const;
    /// Logs why the file is refused, in a line that names it, and tells it as tellDamaged does, so that neither goes
    /// without the other.
    [[gnu::format(printf, 3, 4)]] void tellRefused(const std::string& name, const char* format, ...) const;
    /// The same for a part that the file lacks, which is logged as a miss.
    [[gnu::format(printf, 3, 4)]] void tellMiss(const std::string& name, const char* format, ...) const;

    /// Both log a file that cannot be read, or that is far larger than any file of its kind should be, and tell it when
    /// it belongs to the pack. Only data passes through the filter.
    std::optional<Bytes> readData(const std::string& name) const;
    std::optional<std::string> readText(const std::string& name) const;
    /// Also says why nothing was read.
    std::optional<std::string> readText(const std::string& name, ReadFailure& failure) const;
    /// The filter may change every block that readData has read. An empty one removes it.
    void setDataFilter(DataFilter filter);

    // These take real paths, log a failure and answer whether they succeeded. Where an `error` is taken, it holds the
    // failing call's own reason, which errno may no longer hold once the log line is written.

    /// Leaves either the old file or the whole new one, whenever the process dies.
    static bool writeAtomically(const std::string& path, std::span<const std::uint8_t> content, std::error_code& error);
    static bool writeAtomically(const std::string& path, std::span<const std::uint8_t> content);
    static bool writeAtomically(const std::string& path, std::string_view text, std::error_code& error);
    static bool writeAtomically(const std::string& path, std::string_view text);
    static bool createFolders(const std::string& path);
    /// The same without a log line. Either makes the new folders survive a loss of power.
    static bool createFolders(const std::string& path, std::error_code& error);
    /// False, without a log line, when there is no such file.
    static bool remove(const std::string& path);
    /// Nothing, without a log line, when there is no such file or it cannot be reached.
    static std::optional<FileStamp> stampOf(const std::string& path);
    /// The names of the plain files in a folder, sorted.
    static std::vector<std::string> list(const std::string& folder);
    /// Removes what killed writes of files whose names begin with `prefix` have left in the folder, and answers how
    /// many it removed.
    static int removeLeftovers(const std::string& folder, std::string_view prefix);

private:
    mutable std::mutex m_mutex;
    std::string m_resourceFolder;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    DataFilter m_dataFilter;
};

/// The part of a path up to and including its last "/", or empty.
std::string folderOf(std::string_view path);
std::string withTrailingSlash(std::string folder);

}  // namespace tavro

template <>
struct std::is_error_code_enum<tavro::WriteFailure> : std::true_type {
};
