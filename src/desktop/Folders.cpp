/*
 * Finds the folders and the typeface the desktop program needs, from the environment, the
 * program's own place, the user's settings and fontconfig. Nothing is remembered between calls, so
 * each one reflects the system as it is then. Most lookups fall back to a default or return empty
 * where they find nothing, and the file system is asked through error codes instead of exceptions.
 * Only the create() functions change anything on disk.
 */
#include "desktop/Folders.h"

#include "engine/files/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <fstream>
#include <iomanip>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace tavro::folders {

namespace {

namespace fs = std::filesystem;

// Its presence marks a folder as a resource pack, so it must stay in the pack.
constexpr const char* FileOfEveryPack = "base/none.png";
/// Beside the program, as installed and as built.
constexpr const char* InstalledPack = "../share/tavro";
constexpr const char* BuiltPack = "../../assets";

/// A relative path in one of these variables counts as none.
std::string fromEnvironment(const char* variable, const std::string& fallback)
{
    // An empty value fails the test as well, its first character being the terminator.
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : fallback;
}

// HOME goes before the password database, so a user can redirect it. getpwuid() gives null for a
// user without an entry.
std::string home()
{
    const passwd* user = getpwuid(getuid());
    return fromEnvironment("HOME", user ? user->pw_dir : "");
}

// Taken from the running program, not from the working directory, which depends on where it was
// started. A failed read gives an empty path.
fs::path programFolder()
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace

std::string findResources()
{
    std::error_code error;
    for (const std::string& folder : resourceFolders()) {
        // With an error code, a folder that cannot be looked into counts as one without a pack and
        // the search goes on.
        if (fs::exists(fs::path(folder) / FileOfEveryPack, error))
            return folder;
    }
    return {};
}

std::vector<std::string> resourceFolders()
{
    const fs::path program = programFolder();
    // The dots are resolved in the text alone, so this works for folders that do not exist. A
    // program in /usr/bin gives /usr/share/tavro, and one in /work/build/desktop gives
    // /work/assets second.
    return {(program / InstalledPack).lexically_normal(), (program / BuiltPack).lexically_normal()};
}

std::string defaultSaves()
{
    return fromEnvironment("XDG_DATA_HOME", home() + "/.local/share") + "/tavro";
}

// A line XDG_PICTURES_DIR="$HOME/Bilder" gives /home/user/Bilder. If the file is missing, the loop
// does not run and the default is returned.
std::string pictures()
{
    constexpr std::string_view Key = "XDG_PICTURES_DIR=";
    constexpr std::string_view Home = "$HOME";

    std::ifstream list(fromEnvironment("XDG_CONFIG_HOME", home() + "/.config") + "/user-dirs.dirs");
    for (std::string line; std::getline(list, line);) {
        if (!line.starts_with(Key))
            continue;
        std::string folder;
        // Takes off the quotes and keeps spaces within them, at which a plain read would stop.
        std::istringstream(line.substr(Key.size())) >> std::quoted(folder);
        if (folder.starts_with(Home))
            return home() + folder.substr(Home.size());
        if (folder.starts_with('/'))
            return folder;
    }
    return home() + "/Pictures";
}

// Asks for a bold sans-serif. Both substitutions must come before the match, which relies on them.
std::string systemTypeface()
{
    if (!FcInit())
        return {};
    std::string file;
    if (FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold"))) {
        FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        if (FcPattern* found = FcFontMatch(nullptr, wanted, &result)) {
            FcChar8* path = nullptr;
            // The path belongs to the pattern, so it is copied before the pattern is destroyed.
            if (FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch)
                file = reinterpret_cast<const char*>(path);
            FcPatternDestroy(found);
        }
        FcPatternDestroy(wanted);
    }
    // Only the name is kept, and the library holds its whole configuration until it is told to let go.
    FcFini();
    return file;
}

bool create(const std::string& folder)
{
    std::error_code error;
    return create(folder, error);
}

bool create(const std::string& folder, std::error_code& error)
{
    // The second test refuses a file of that name. It then leaves the error clear, so the caller
    // has to find its own words.
    return Files::createFolders(folder, error) && fs::is_directory(folder, error);
}

bool leadsNowhere(const std::string& path)
{
    // A trailing slash would lead through the link.
    const fs::path link = fs::path(path).has_filename() ? fs::path(path) : fs::path(path).parent_path();
    std::error_code error;
    // is_symlink() looks at the link itself and status() at its target; both are needed, as a path
    // that is simply missing is no link.
    return fs::is_symlink(link, error) && fs::status(link, error).type() == fs::file_type::not_found;
}

}  // namespace tavro::folders
