#include "services/TRDecryptFileUtils.h"

#include "engine/core/Immortal.h"

namespace tavro {

namespace {

// Every scrambled file depends on these.
constexpr std::string_view Marker = "\x7F\x54\x56";
constexpr int FirstAccumulator = 7;
constexpr int TableModulus = 251;
constexpr std::size_t MaskModulus = 241;
constexpr std::size_t ShortestPeriod = 233;
constexpr std::size_t PeriodCount = 19;

}  // namespace

TRDecryptFileUtils* TRDecryptFileUtils::getInstance()
{
    return &immortal<TRDecryptFileUtils>();
}

void TRDecryptFileUtils::setDecryptEnabled(bool enabled, const std::string& key)
{
    if (!enabled) {
        getFileUtilsInstance().setDataFilter({});
    } else if (!key.empty()) {
        buildTable(key);
        // A copy, because a worker may be reading while the next key is set.
        getFileUtilsInstance().setDataFilter([copy = *this](Bytes& data) { copy.decryptData(data); });
    }
}

void TRDecryptFileUtils::decryptData(Bytes& data) const
{
    if (!asText(data).ends_with(Marker))
        return;
    data.erase(data.end() - std::ssize(Marker), data.end());
    scramble(data);
}

void TRDecryptFileUtils::encryptData(Bytes& data) const
{
    scramble(data);
    for (const char byte : Marker)
        data.push_back(static_cast<std::uint8_t>(byte));
}

void TRDecryptFileUtils::buildTable(const std::string& key)
{
    int accumulator = FirstAccumulator;
    for (std::size_t index = 0; index < m_table.size(); ++index) {
        accumulator += static_cast<std::int8_t>(key[index % key.size()]);
        m_table[index] = static_cast<std::uint8_t>(accumulator % TableModulus);
    }
}

/// Doing it twice gives the data back.
void TRDecryptFileUtils::scramble(Bytes& data) const
{
    static_assert(ShortestPeriod + PeriodCount <= std::tuple_size_v<decltype(m_table)>);
    for (std::size_t index = 0; index < data.size(); ++index) {
        const std::size_t period = ShortestPeriod + index % PeriodCount;
        data[index] ^= static_cast<std::uint8_t>((index + m_table[index % period]) % MaskModulus);
    }
}

}  // namespace tavro
