#include "engine/files/Files.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Notices.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tavro {

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t MiB = std::uintmax_t{1} << 20;
constexpr std::uintmax_t TextBound = 16 * MiB;
constexpr std::uintmax_t MediaBound = 64 * MiB;
constexpr std::uintmax_t OtherBound = 256 * MiB;

struct SizeBound {
    std::string_view extension;
    std::uintmax_t bytes;
};

/// Each lies far above the largest file of its kind, so that only a broken or foreign file reaches it, which is then
/// refused before it can take all memory.
constexpr std::array SizeBounds{SizeBound{".json", TextBound}, SizeBound{".plist", TextBound},
                                SizeBound{".xml", TextBound},  SizeBound{".atlas", TextBound},
                                SizeBound{".fnt", TextBound},  SizeBound{".txt", TextBound},
                                SizeBound{".png", MediaBound}, SizeBound{".jpg", MediaBound},
                                SizeBound{".mp3", MediaBound}, SizeBound{".wav", MediaBound}};

std::uintmax_t sizeBoundOf(std::string_view path)
{
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const auto dot = name.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot);
    const auto bound = std::ranges::find(SizeBounds, extension, &SizeBound::extension);
    return bound == SizeBounds.end() ? OtherBound : bound->bytes;
}

WriteFailure failureOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return WriteFailure::Folder;
    if (S_ISFIFO(mode))
        return WriteFailure::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return WriteFailure::Device;
    return S_ISSOCK(mode) ? WriteFailure::Socket : WriteFailure::UnknownKind;
}

/// What stands in a file's place, by WriteFailure from Folder on.
constexpr std::array<const char*, 5> KindNames{"a folder", "a FIFO", "a device", "a socket", "of an unknown kind"};

/// For a log line that tells why something that is no regular file was not used.
const char* kindOf(mode_t mode)
{
    return KindNames.at(static_cast<std::size_t>(failureOf(mode)) - 1);
}

/// The words are those of the log lines about a read, so that a box and the log say the same.
class WriteFailures final : public std::error_category {
public:
    const char* name() const noexcept override { return "write"; }

    std::string message(int code) const override
    {
        const auto failure = static_cast<WriteFailure>(code);
        if (failure == WriteFailure::Unencodable)
            return "the picture cannot be encoded";
        if (failure < WriteFailure::Folder || failure > WriteFailure::UnknownKind)
            return "unknown failure";
        return formatText("it is %s, not a regular file", KindNames.at(static_cast<std::size_t>(code) - 1));
    }
};

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

/// Closes the file when it goes. Opening never blocks, as it would for good on a FIFO that nobody writes to.
struct OpenFile {
    explicit OpenFile(const std::string& path)
        : handle(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY))
    {
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (handle >= 0)
            ::close(handle);
    }

    const int handle;
};

/// Fills the whole of `content`; false when the file ends early or cannot be read.
bool readInto(int file, std::span<std::uint8_t> content)
{
    while (!content.empty()) {
        const auto count = ::read(file, content.data(), content.size());
        if (count == 0) {
            // It has become shorter since its size was taken.
            errno = ENODATA;
            return false;
        }
        if (count < 0 && errno != EINTR)
            return false;
        content = content.subspan(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return true;
}

/// A file that is missing or cannot be read is told apart from one that is too large, which is refused unread. Each
/// is told by `name`; a missing one has been told by the search for it.
template <class Content>
std::optional<Content> readWhole(const Files& files, const std::string& name, const std::string& path,
                                 ReadFailure& failure)
{
    if (path.empty()) {
        failure = ReadFailure::Missing;
        return std::nullopt;
    }

    const OpenFile file(path);
    struct stat status {};
    if (file.handle < 0 || ::fstat(file.handle, &status) != 0) {
        failure = errno == ENOENT ? ReadFailure::Missing : ReadFailure::Unreadable;
        files.tellRefused(name, "Cannot read %s: %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        failure = ReadFailure::Unreadable;
        files.tellRefused(name, "Cannot read %s: it is %s, not a regular file", path.c_str(), kindOf(status.st_mode));
        return std::nullopt;
    }

    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (const std::uintmax_t bound = sizeBoundOf(path); size > bound) {
        failure = ReadFailure::TooLarge;
        files.tellRefused(name, "Cannot read %s: its %ju bytes are far more than a file of its kind has, at most %ju",
                          path.c_str(), size, bound);
        return std::nullopt;
    }

    Content content(size, 0);
    if (!readInto(file.handle, std::span(reinterpret_cast<std::uint8_t*>(content.data()), content.size()))) {
        failure = ReadFailure::Unreadable;
        files.tellRefused(name, "Cannot read %s: %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    failure = ReadFailure::None;
    return content;
}

constexpr std::string_view TemporaryEnding = ".new";
constexpr int MostTemporaryNames = 100;

/// A hidden name beside the file, so that picture viewers and file managers do not show a write in progress, nor what
/// a killed one has left.
std::string temporaryOf(const std::string& path)
{
    const std::size_t nameAt = path.rfind('/') + 1;
    return path.substr(0, nameAt) + '.' + path.substr(nameAt) + std::string(TemporaryEnding);
}

/// What a killed write has left there is replaced, and what cannot be, such as a folder, is left alone: then the file
/// takes a free name of its own. It is made with the usual mode, which the system's file mask narrows.
int createTemporary(const std::string& path, std::string& temporary)
{
    constexpr mode_t UsualMode = 0644;
    constexpr int Flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    temporary = temporaryOf(path);
    ::unlink(temporary.c_str());
    int file = ::open(temporary.c_str(), Flags, UsualMode);
    static std::atomic<unsigned> lastNumber;
    const std::string taken = temporary;
    for (int tries = 0; file < 0 && errno == EEXIST && tries < MostTemporaryNames; ++tries) {
        temporary = formatText("%s-%d-%u", taken.c_str(), static_cast<int>(::getpid()), ++lastNumber);
        file = ::open(temporary.c_str(), Flags, UsualMode);
    }
    return file;
}

/// The synced write replaces only a regular file, or nothing: a rename over a device node or a FIFO would put the
/// picture or the save in its place. A link counts as what it leads to, and a regular file that is replaced keeps its
/// mode.
std::error_code whyNotReplace(const std::string& path, int temporary)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? std::error_code() : lastError();
    if (!S_ISREG(status.st_mode))
        return failureOf(status.st_mode);
    return ::fchmod(temporary, status.st_mode & 07777) == 0 ? std::error_code() : lastError();
}

/// The first call that fails gives the reason.
std::error_code writeAndSync(int file, std::span<const std::uint8_t> content)
{
    std::error_code error;
    while (!content.empty() && !error) {
        const auto written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            error = lastError();
        content = content.subspan(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    if (!error && ::fsync(file) != 0)
        error = lastError();
    if (::close(file) != 0 && !error)
        error = lastError();
    return error;
}

/// Fills the temporary file and renames it to the path. Closes the file in any case.
std::error_code putInPlace(const std::string& path, int file, const std::string& temporary,
                           std::span<const std::uint8_t> content)
{
    if (const std::error_code refusal = whyNotReplace(path, file)) {
        ::close(file);
        return refusal;
    }
    if (const std::error_code failure = writeAndSync(file, content))
        return failure;
    return ::rename(temporary.c_str(), path.c_str()) == 0 ? std::error_code() : lastError();
}

/// Makes a rename or a new entry in the folder survive a loss of power.
void syncFolder(const std::string& folder)
{
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

/// Those of the folder and the folders above it that are not there yet, from the outermost in.
std::vector<fs::path> missingFolders(const fs::path& path)
{
    std::vector<fs::path> missing;
    std::error_code error;
    fs::path folder = path.has_filename() ? path : path.parent_path();
    for (; !folder.empty() && !fs::exists(folder, error); folder = folder.parent_path()) {
        missing.push_back(folder);
        if (!folder.has_relative_path())
            break;
    }
    std::ranges::reverse(missing);
    return missing;
}

bool isThere(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

std::string absoluteFolder(const std::string& folder)
{
    std::error_code error;
    return withTrailingSlash(fs::absolute(folder, error).lexically_normal().string());
}

}  // namespace

Files& Files::instance()
{
    return immortal<Files>();
}

void Files::setResourceFolder(const std::string& folder)
{
    const std::lock_guard lock(m_mutex);
    m_resourceFolder = absoluteFolder(folder);
    m_searchPaths = {m_resourceFolder};
}

void Files::addSearchPath(const std::string& folder, bool inFront)
{
    const std::lock_guard lock(m_mutex);
    const std::string path = withTrailingSlash(folder.starts_with('/') ? folder : m_resourceFolder + folder);
    std::erase(m_searchPaths, path);
    m_searchPaths.insert(inFront ? m_searchPaths.begin() : m_searchPaths.end(), path);
}

std::vector<std::string> Files::getSearchPaths() const
{
    const std::lock_guard lock(m_mutex);
    return m_searchPaths;
}

bool Files::setWritablePath(const std::string& folder)
{
    const std::lock_guard lock(m_mutex);
    m_writablePath = absoluteFolder(folder);
    return createFolders(m_writablePath);
}

std::string Files::getWritablePath() const
{
    const std::lock_guard lock(m_mutex);
    return m_writablePath;
}

std::string Files::fullPath(const std::string& name) const
{
    if (name.empty() || name.starts_with('/'))
        return isThere(name) ? name : "";

    for (const auto& folder : getSearchPaths()) {
        if (isThere(folder + name))
            return folder + name;
    }
    return {};
}

std::string Files::require(const std::string& name) const
{
    std::string path = fullPath(name);
    if (path.empty() && name.starts_with('/'))
        logWarning("There is no file %s", name.c_str());
    else if (path.empty())
        tellMiss(name, "file \"%s\"", name.c_str());
    return path;
}

std::string Files::packNameOf(const std::string& name) const
{
    if (!name.starts_with('/'))
        return name;

    const std::lock_guard lock(m_mutex);
    std::size_t longest = 0;
    for (const auto& folder : m_searchPaths) {
        if (name.starts_with(folder))
            longest = std::max(longest, folder.size());
    }
    // The saves may hold a search path of their own, which is then the nearer folder; the pack never holds the saves.
    const bool inSaves =
        !m_writablePath.empty() && name.starts_with(m_writablePath) && m_writablePath.size() >= longest;
    return longest == 0 || inSaves ? "" : name.substr(longest);
}

void Files::tellDamaged(const std::string& name) const
{
    const std::string packName = packNameOf(name);
    if (packName.empty())
        return;

    std::string path = name.starts_with('/') ? name : fullPath(name);
    if (path.empty()) {
        // Where it belongs, for a file that is missing.
        const std::lock_guard lock(m_mutex);
        path = m_resourceFolder + name;
    }
    NoticeBoard::instance().reportDamagedPack(packName, path);
}

void Files::tellRefused(const std::string& name, const char* format, ...) const
{
    va_list arguments;
    va_start(arguments, format);
    const std::string line = formatTextList(format, arguments);
    va_end(arguments);
    logError("%s", line.c_str());
    tellDamaged(name);
}

void Files::tellMiss(const std::string& name, const char* format, ...) const
{
    va_list arguments;
    va_start(arguments, format);
    const std::string line = formatTextList(format, arguments);
    va_end(arguments);
    reportMiss("%s", line.c_str());
    tellDamaged(name);
}

std::optional<Bytes> Files::readData(const std::string& name) const
{
    ReadFailure failure = ReadFailure::None;
    auto data = readWhole<Bytes>(*this, name, require(name), failure);

    std::unique_lock lock(m_mutex);
    const DataFilter filter = m_dataFilter;
    lock.unlock();

    if (data && filter)
        filter(*data);
    return data;
}

std::optional<std::string> Files::readText(const std::string& name) const
{
    ReadFailure failure = ReadFailure::None;
    return readText(name, failure);
}

std::optional<std::string> Files::readText(const std::string& name, ReadFailure& failure) const
{
    return readWhole<std::string>(*this, name, require(name), failure);
}

void Files::setDataFilter(DataFilter filter)
{
    const std::lock_guard lock(m_mutex);
    m_dataFilter = std::move(filter);
}

bool Files::writeAtomically(const std::string& path, std::span<const std::uint8_t> content, std::error_code& error)
{
    std::string temporary;
    const int file = createTemporary(path, temporary);
    error = file < 0 ? lastError() : putInPlace(path, file, temporary, content);
    if (error) {
        if (file >= 0)
            ::unlink(temporary.c_str());
        logError("Cannot write %s: %s", path.c_str(), error.message().c_str());
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

bool Files::writeAtomically(const std::string& path, std::span<const std::uint8_t> content)
{
    std::error_code error;
    return writeAtomically(path, content, error);
}

bool Files::writeAtomically(const std::string& path, std::string_view text, std::error_code& error)
{
    return writeAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

bool Files::writeAtomically(const std::string& path, std::string_view text)
{
    std::error_code error;
    return writeAtomically(path, text, error);
}

bool Files::createFolders(const std::string& path)
{
    std::error_code error;
    if (!createFolders(path, error))
        logError("Cannot create the folder %s: %s", path.c_str(), error.message().c_str());
    return !error;
}

bool Files::createFolders(const std::string& path, std::error_code& error)
{
    const std::vector<fs::path> missing = missingFolders(path);
    fs::create_directories(path, error);
    // Each new folder is an entry of the one above it, which a loss of power could otherwise take back.
    for (const fs::path& folder : missing)
        syncFolder(folder.has_parent_path() ? folder.parent_path() : ".");
    return !error;
}

bool Files::remove(const std::string& path)
{
    if (::unlink(path.c_str()) == 0)
        return true;
    if (errno != ENOENT)
        logError("Cannot remove %s: %s", path.c_str(), std::strerror(errno));
    return false;
}

std::optional<FileStamp> Files::stampOf(const std::string& path)
{
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
    const auto nanoseconds = [](const timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * NanosecondsPerSecond + time.tv_nsec;
    };
    return FileStamp{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                     static_cast<std::int64_t>(status.st_size), nanoseconds(status.st_mtim),
                     nanoseconds(status.st_ctim)};
}

std::vector<std::string> Files::list(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error))
            names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

int Files::removeLeftovers(const std::string& folder, std::string_view prefix)
{
    // As createTemporary names them.
    const std::string hidden = '.' + std::string(prefix);
    const std::string numbered = std::string(TemporaryEnding) + '-';
    int removed = 0;
    for (const std::string& name : list(folder)) {
        const bool isTemporary = name.ends_with(TemporaryEnding) || name.find(numbered) != std::string::npos;
        if (name.starts_with(hidden) && isTemporary)
            removed += remove(withTrailingSlash(folder) + name) ? 1 : 0;
    }
    return removed;
}

std::error_code make_error_code(WriteFailure failure)
{
    // Lives on for the saves that the program waits for at its exit.
    return {static_cast<int>(failure), immortal<WriteFailures>()};
}

std::string folderOf(std::string_view path)
{
    return std::string(path.substr(0, path.rfind('/') + 1));
}

std::string withTrailingSlash(std::string folder)
{
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

}  // namespace tavro
