/*
 * Reads a whole MP3 file, measures its length and hands out a shared, constant sound that owns the
 * compressed bytes.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/Mp3Decoder.h"

namespace tavro {

std::shared_ptr<const Sound> Sound::load(const std::string& file)
{
    std::optional<Bytes> data = Files::instance().readData(file);
    if (!data)
        return nullptr;

    // The temporary decoder only views the bytes and is gone before they are moved below.
    const std::optional<double> seconds = Mp3Decoder(*data).measureSeconds();
    if (!seconds) {
        Files::instance().tellRefused(file, "%s is not a complete MP3 sound", file.c_str());
        return nullptr;
    }
    return std::make_shared<const Sound>(Sound{file, std::move(*data), *seconds});
}

}  // namespace tavro
