#include "engine/files/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tavro {

FolderLock::FolderLock(const std::string& folder) : m_handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    // A folder that cannot be opened or locked may be in use by another copy all the same.
    if (m_handle < 0 || ::flock(m_handle, LOCK_EX | LOCK_NB) != 0)
        m_error = errno;
}

FolderLock::~FolderLock()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

bool FolderLock::isHeldByAnother() const
{
    return m_error == EWOULDBLOCK;
}

std::string FolderLock::getFailure() const
{
    return isHeld() ? "" : std::strerror(m_error);
}

}  // namespace tavro
