#include "desktop/Folders.h"

#include "engine/files/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace tavro::folders {

namespace {

namespace fs = std::filesystem;

constexpr const char* FileOfEveryPack = "base/none.png";

/// A relative path in one of these variables counts as none.
std::string fromEnvironment(const char* variable, const std::string& fallback)
{
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : fallback;
}

std::string home()
{
    const passwd* user = getpwuid(getuid());
    return fromEnvironment("HOME", user ? user->pw_dir : "");
}

}  // namespace

std::string findResources()
{
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const char* way : {"../share/tavro", "../../assets"}) {
        if (fs::exists(programFolder / way / FileOfEveryPack, error))
            return (programFolder / way).lexically_normal();
    }
    return {};
}

std::string defaultSaves()
{
    return fromEnvironment("XDG_DATA_HOME", home() + "/.local/share") + "/tavro";
}

std::string pictures()
{
    constexpr std::string_view Key = "XDG_PICTURES_DIR=";
    constexpr std::string_view Home = "$HOME";

    std::ifstream list(fromEnvironment("XDG_CONFIG_HOME", home() + "/.config") + "/user-dirs.dirs");
    for (std::string line; std::getline(list, line);) {
        if (!line.starts_with(Key))
            continue;
        std::string folder;
        std::istringstream(line.substr(Key.size())) >> std::quoted(folder);
        if (folder.starts_with(Home))
            return home() + folder.substr(Home.size());
        if (folder.starts_with('/'))
            return folder;
    }
    return home() + "/Pictures";
}

bool create(const std::string& folder)
{
    std::error_code error;
    Files::createFolders(folder, error);
    return fs::is_directory(folder, error);
}

}  // namespace tavro::folders
