// The byte forms in which the remote families take a code.

#include "irdb/code/code.h"

#include "irdb/code/bits.h"
#include "platform/trace.h"

#include <numeric>
#include <random>

namespace {

constexpr int kNotFromTable = 255;

namespace qz6k {

constexpr std::size_t kFormatAt = 1;
constexpr std::size_t kFlagsAt = 31;
constexpr std::size_t kSystemAt = 32;
constexpr std::size_t kDataAt = 36;
constexpr std::uint8_t kDummy = 0x80;
constexpr std::uint8_t kIndexMask = 0x7F;

// One format of the database has a time that these remotes need shorter.
void CorrectFormat(ByteSpan form)
{
    constexpr std::uint8_t kFaulty[] = {0x64, 0x32, 0xD4, 0x07, 0x07, 0x01, 0x23, 0x45, 0x92, 0x91, 0xB1,
                                        0x12, 0x90, 0x0A, 0x21, 0x2A, 0x04, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF,
                                        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    if (std::ranges::equal(form.first(std::size(kFaulty)), kFaulty)) {
        Trace("\r\nOVERRIDE\n");
        form[14] = 0x14;
    }
}

} // namespace qz6k

void Put(ByteSpan form, std::size_t offset, ByteView bytes)
{
    std::ranges::copy(bytes, form.begin() + offset);
}

std::uint8_t Filler()
{
    thread_local std::minstd_rand random;
    return random() % 255;
}

} // namespace

int UDObjData::AsYR5CodeOutFormat(ByteSpan out) const
{
    constexpr std::size_t kFormatAt = 14;
    constexpr std::size_t kSumAt = 46;

    const auto entry = GetSpecialEntry();
    if (out.size() < kYR5FormBytes || (m_data.multiSystem && !entry))
        return 0;

    out[0] = 0xA5;
    out[1] = static_cast<std::uint8_t>(m_data.carrier);
    if (!m_data.multiSystem) {
        StoreNumber<std::uint64_t>(out, 2, m_data.dataCode);
        StoreNumber<std::uint32_t>(out, 10, m_data.systemCode);
    } else if (m_format.IsMultiSystemCodeAndIndexCode()) {
        StoreNumber<std::uint64_t>(out, 2, m_data.dataCode);
        Put(out, 10, *entry);
    } else if (m_format.IsMultiSystemCodeAndMoxi()) {
        Put(out, 2, *entry);
        Put(out, 10, SharedSpecialBytes());
    } else {
        Put(out, 6, *entry);
    }
    std::fill(out.begin() + kFormatAt, out.begin() + kSumAt, 0);
    Put(out, kFormatAt, m_format.GetBinData());
    StoreNumber<std::uint16_t>(out, kSumAt, std::accumulate(out.begin(), out.begin() + kSumAt, 0), Endian::Big);
    return kYR5FormBytes;
}

int UDObjData::AsQZ01CodeOutFormat(ByteSpan out) const
{
    constexpr std::size_t kFormatAt = 13;

    const ByteView special = m_data.multiSystem ? m_special.GetPtrData() : ByteView();
    const std::size_t specialAt = kFormatAt + m_format.GetBytesOfBinData();
    std::size_t position = specialAt + special.size();
    if (out.size() < kQZ01FormBytes || position > kQZ01FormBytes)
        return 0;

    std::ranges::fill(out, 0xFF);
    out[2] = '|';
    Put(out, 3, code_bits::ToBytes(m_data.dataCode, 5));
    if (m_data.multiSystem) {
        StoreNumber<std::uint16_t>(out, 8, 0xC000 + specialAt, Endian::Big);
        out[10] = Filler();
        out[11] = Filler();
    } else {
        StoreNumber<std::uint32_t>(out, 8, m_data.systemCode);
    }
    out[12] = static_cast<std::uint8_t>(m_data.carrier);
    Put(out, kFormatAt, m_format.GetBinData());
    Put(out, specialAt, special);
    for (; position < kQZ01FormBytes; position += 2)
        out[position] = Filler();
    return static_cast<int>(position);
}

int UDObjData::AsQZ6KCodeOutFormat(ByteSpan out) const
{
    using namespace qz6k;

    const auto entry = GetSpecialEntry();
    const int index = !m_data.multiSystem ? 0 : m_data.dummy ? m_data.index : BinGetIndexData().value_or(0);
    if (out.size() < kQZ6KFormBytes || kFormatAt + m_format.GetBytesOfBinData() > kFlagsAt)
        return 0;
    if (m_data.multiSystem && m_format.IsMultiSystemCode() && (!entry || (!m_data.dummy && index > kIndexMask)))
        return 0;

    std::ranges::fill(out, 0xFF);
    out[0] = static_cast<std::uint8_t>(m_data.carrier);
    Put(out, kFormatAt, m_format.GetBinData());
    out[kFlagsAt] = static_cast<std::uint8_t>(index | (m_data.dummy ? kDummy : 0));
    if (!m_data.multiSystem) {
        StoreNumber<std::uint32_t>(out, kSystemAt, m_data.systemCode);
        StoreNumber<std::uint64_t>(out, kDataAt, m_data.dataCode);
    } else if (m_format.IsMultiSystemCodeAndIndexCode()) {
        Put(out, kSystemAt, *entry);
        StoreNumber<std::uint64_t>(out, kDataAt, m_data.dataCode);
    } else if (m_format.IsMultiSystemCodeAndMoxi()) {
        Put(out, kSystemAt, SharedSpecialBytes());
        Put(out, kDataAt, *entry);
    } else if (entry) {
        StoreNumber<std::uint32_t>(out, kSystemAt, m_data.dataCode);
        Put(out, kDataAt, *entry);
    }
    CorrectFormat(out);
    return kQZ6KFormBytes;
}

std::optional<Bytes> UDObjData::AsQZ6KCodeOutFormat() const
{
    Bytes form(kQZ6KFormBytes);
    return AsQZ6KCodeOutFormat(form) ? std::optional(form) : std::nullopt;
}

bool UDObjData::FromQZ6KCodeOutFormat(ByteView form, UDObjSpecial& block)
{
    using namespace qz6k;

    if (form.size() < kQZ6KFormBytes ||
        !m_format.FormatFromBuffer(form.subspan(kFormatAt, UDObjFormat::kLongestRecord), kNotFromTable))
        return false;
    m_data.carrier = form[0];
    m_data.formatNumber = kNotFromTable;
    m_data.dummy = form[kFlagsAt] & kDummy;
    m_data.multiSystem = m_format.IsMultiSystemCode();
    m_data.index = m_data.multiSystem ? form[kFlagsAt] & kIndexMask : 0;
    if (!m_data.multiSystem) {
        m_data.systemCode = LoadNumber<std::uint32_t>(form, kSystemAt);
        m_data.dataCode = LoadNumber<std::uint64_t>(form, kDataAt);
        return true;
    }

    const bool indexCode = m_format.IsMultiSystemCodeAndIndexCode();
    const bool moxi = m_format.IsMultiSystemCodeAndMoxi();
    const ByteView entry = form.subspan(indexCode ? kSystemAt : kDataAt, *m_format.GetSpecialDataBytesPerIndex());
    if (indexCode)
        m_data.dataCode = LoadNumber<std::uint64_t>(form, kDataAt);
    else // The data code of a Moxi key is nothing but its index.
        m_data.dataCode = moxi ? m_data.index : LoadNumber<std::uint32_t>(form, kSystemAt);

    if (!m_data.dummy || block.GetBytesOfData() == 0) {
        block.IncreaseData(m_data.index + 1, entry.size());
        block.SetSpecialDataForIndex(entry, m_data.index, moxi);
    }
    if (moxi)
        block.SetSpecialDataForIndex(form.subspan(kSystemAt, 4), 0, false);
    m_special = block;
    return true;
}
