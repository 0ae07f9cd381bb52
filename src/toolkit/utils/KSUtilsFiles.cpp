// KSUtils: files, folders and the building of file names.

#include "engine/files/Files.h"
#include "toolkit/bridge/Packing.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>
#include <cstdlib>

namespace tavro {

namespace {

constexpr std::size_t NotFound = std::string::npos;
/// Only folders below this one are read directly. Others may lie inside the app's package.
constexpr const char* AppDataRoot = "/data/data/";

std::vector<std::string> listOnDisk(const std::string& folder, const std::string& suffix)
{
    std::vector<std::string> names = Files::list(folder);
    std::erase_if(names, [&](const std::string& name) { return name.starts_with('.') || !name.ends_with(suffix); });
    return names;
}

std::vector<std::string> listThroughPlatform(const std::string& folder, const std::string& suffix)
{
    const std::string answer =
        KSUtils::callaction_retstr(PlatformAction::ListFolder, packing::join('|', {folder, suffix}));

    std::vector<std::string> names;
    for (std::size_t start = 0, bar = 0; (bar = answer.find('|', start)) != NotFound; start = bar + 1)
        names.push_back(answer.substr(start, bar - start));
    return names;
}

}  // namespace

bool KSUtils::fileExists(Text path)
{
    return Files::instance().exists(path);
}

std::string KSUtils::getWritableFolderPath(Text subfolder)
{
    std::string root = Files::instance().getWritablePath();
    if (subfolder.empty())
        return root;

    std::string folder = withTrailingSlash(root + subfolder);
    Files::createFolders(folder);
    return folder;
}

bool KSUtils::deleteFile(Text path)
{
    return Files::remove(path);
}

bool KSUtils::copyFile(Text from, Text to)
{
    std::error_code error;
    return copyFile(from, to, error);
}

bool KSUtils::copyFile(Text from, Text to, std::error_code& error)
{
    // Read as text, because a data read would pass through the filter.
    const std::optional<std::string> content = Files::instance().readText(from);
    return content && Files::writeAtomically(to, *content, error);
}

void KSUtils::getFolderFiles(Text folder, std::vector<std::string>& paths, Text suffix, KSFileOrder order)
{
    const auto list = folder.starts_with(AppDataRoot) ? listOnDisk : listThroughPlatform;
    const std::string prefix = folder + '/';
    for (const std::string& name : list(folder, suffix))
        paths.push_back(prefix + name);

    if (order == KSFileOrder::Ascending)
        std::ranges::sort(paths);
    else if (order == KSFileOrder::Reversed)
        std::ranges::reverse(paths);
}

std::string KSUtils::getFilePath(Text path)
{
    return folderOf(path);
}

std::string KSUtils::getFileName(Text path)
{
    return path.substr(folderOf(path).size());
}

int KSUtils::getFileNameNo(Text path)
{
    if (path.find('/') == NotFound || path.find('.') == NotFound)
        return -1;
    return std::atoi(getFileName(path).c_str());
}

std::string KSUtils::removeFileSuffix(Text path, Text suffix)
{
    const std::size_t start = path.rfind(suffix);
    const std::size_t dot = path.rfind('.');
    if (start == NotFound || dot == NotFound || start < folderOf(path).size() || start > dot)
        return path;
    return path.substr(0, start) + path.substr(dot);
}

std::string KSUtils::addFileSuffix(Text path, Text suffix, Text extra)
{
    std::string result = removeFileSuffix(path, suffix);
    if (const std::size_t dot = result.rfind('.'); dot != NotFound)
        result.insert(dot, suffix + extra);
    return result;
}

std::string KSUtils::addFileSuffix(Text path, Text suffix, int number)
{
    return addFileSuffix(path, suffix, std::to_string(number));
}

std::string KSUtils::createFileName(Text prefix, int number, int digits, Text ending)
{
    std::string name = prefix;
    stringAddInt(name, number, digits);
    return name + ending;
}

std::string KSUtils::createFileNameSuffix(Text prefix, int first, int second, int digits)
{
    return createFileName(createFileName(prefix, first, digits, "-"), second, digits);
}

std::vector<std::string> KSUtils::createFileList(Text prefix, int count, int first, int digits)
{
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int index = 0; index < count; ++index)
        names.push_back(createFileName(prefix, first + index, digits));
    return names;
}

}  // namespace tavro
