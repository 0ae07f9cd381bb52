#pragma once

#include "engine/files/Files.h"

#include <array>

namespace tavro {

/// Lets data files ship in a scrambled form, which ends in a marker. While it is on, every data read unscrambles such
/// files and hands others through; text reads stay as they are. This keeps the curious out, and nobody else.
class TRDecryptFileUtils final {
public:
    static TRDecryptFileUtils* getInstance();

    Files& getFileUtilsInstance() const { return Files::instance(); }

    /// Switching on with an empty key changes nothing.
    void setDecryptEnabled(bool enabled, const std::string& key);
    void decryptData(Bytes& data) const;
    /// What decryptData undoes, for the tool that prepares the files.
    void encryptData(Bytes& data) const;

private:
    void buildTable(const std::string& key);
    void scramble(Bytes& data) const;

    std::array<std::uint8_t, 256> m_table{};
};

}  // namespace tavro
