#pragma once

#include <string>
#include <system_error>
#include <vector>

/// Where things lie on a desktop.
namespace tavro::folders {

/// The resource pack that belongs to this program, installed or built; empty when there is none.
std::string findResources();
/// Where findResources looks, in its order: beside an installed program, then beside a built one.
std::vector<std::string> resourceFolders();
/// Under the user's data folder.
std::string defaultSaves();
/// The user's pictures folder, by whatever name their language gives it.
std::string pictures();

/// The file of the system's plain typeface, or empty when it has none.
std::string systemTypeface();

/// Creates what is missing without a log line, and answers whether the folder is there.
bool create(const std::string& folder);
/// The same, and tells why the folder could not be made, if it says.
bool create(const std::string& folder, std::error_code& error);
/// Whether the path is a link to nothing, of which the system says "File exists" when a folder is to be made there.
bool leadsNowhere(const std::string& path);

}  // namespace tavro::folders
