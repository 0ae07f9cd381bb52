#pragma once

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tavro {

/// Standard error that takes no line while it lives, as when the game starts with it closed and the folder's lock then
/// takes its handle, the lowest free one.
class UnwritableStandardError final {
public:
    UnwritableStandardError() { ::dup2(m_readOnly, STDERR_FILENO); }
    UnwritableStandardError(const UnwritableStandardError&) = delete;
    UnwritableStandardError& operator=(const UnwritableStandardError&) = delete;
    ~UnwritableStandardError()
    {
        ::dup2(m_kept, STDERR_FILENO);
        std::clearerr(stderr);
        ::close(m_kept);
        ::close(m_readOnly);
    }

private:
    const int m_kept = ::dup(STDERR_FILENO);
    const int m_readOnly = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
};

}  // namespace tavro
