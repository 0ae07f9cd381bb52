/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * object.
 */
#include "engine/files/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tavro {

TemporaryFolder::TemporaryFolder() : m_path((std::filesystem::temp_directory_path() / "tavro-XXXXXX").string())
{
    if (!mkdtemp(m_path.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot create " + m_path);
    m_path += '/';
}

TemporaryFolder::~TemporaryFolder()
{
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace tavro
