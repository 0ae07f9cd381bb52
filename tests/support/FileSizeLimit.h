#pragma once

#include <csignal>
#include <sys/resource.h>

namespace tavro {

/// While it is imposed, a write that would take a file past a size fails with EFBIG, as a full disk fails with ENOSPC.
/// The system's signal for it kills the process, so it is ignored meanwhile, unless a test wants that kill.
class FileSizeLimit final {
public:
    enum class Signal { Ignored, Kills };

    FileSizeLimit() = default;
    explicit FileSizeLimit(rlim_t bytes, Signal signal = Signal::Ignored) { impose(bytes, signal); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { lift(); }

    void impose(rlim_t bytes, Signal signal = Signal::Ignored)
    {
        lift();
        getrlimit(RLIMIT_FSIZE, &m_kept);
        if (signal == Signal::Ignored)
            m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{bytes, m_kept.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        m_isImposed = true;
    }

    void lift()
    {
        if (!m_isImposed)
            return;
        setrlimit(RLIMIT_FSIZE, &m_kept);
        if (m_handler != SIG_ERR)
            std::signal(SIGXFSZ, m_handler);
        m_handler = SIG_ERR;
        m_isImposed = false;
    }

private:
    rlimit m_kept{};
    void (*m_handler)(int) = SIG_ERR;
    bool m_isImposed = false;
};

}  // namespace tavro
