#pragma once

#include "engine/audio/Mixer.h"

#include <cstdint>

namespace tavro {

/// The machine's sound output: a mixer that the system's audio thread reads from.
class Speakers final : public Mixer {
public:
    /// Null, with a log line, when the machine has no sound device.
    static std::unique_ptr<Speakers> open();
    ~Speakers() override;

private:
    bool m_subsystemStarted = false;
    std::uint32_t m_device = 0;
};

}  // namespace tavro
