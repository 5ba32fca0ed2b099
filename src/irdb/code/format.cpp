#include "irdb/code/format.h"

#include "platform/trace.h"

#include <algorithm>
#include <cmath>

namespace {

using Fields = UDObjFormat::Fields;

constexpr std::uint8_t kIndex1HasOption1 = 0x08;
constexpr std::uint8_t kIndex1HasWord2 = 0x80;
constexpr std::uint8_t kIndex2HasOption3 = 0x80;
constexpr std::uint8_t kOption1NoWord1 = 0x01;
constexpr std::uint8_t kStoredVersion = 16;

// Follows a record field by field. Past the end it reads zeros, and is not whole.
class RecordCursor {
public:
    explicit RecordCursor(ByteView bytes) : m_bytes(bytes) {}

    std::uint8_t Next() { return m_position++ < m_bytes.size() ? m_bytes[m_position - 1] : 0; }
    std::uint16_t Position() const { return m_position; }
    bool IsWhole() const { return m_position <= m_bytes.size(); }

private:
    ByteView m_bytes;
    std::uint16_t m_position = 0;
};

void ReadOptions(RecordCursor& in, Fields& fields)
{
    fields.index1 = in.Next();
    fields.index2 = in.Next();
    if (fields.index1 & kIndex1HasOption1) {
        fields.option1 = in.Next();
        fields.presence |= UDObjFormat::kHasOption1;
    }
    const int option2 = in.Next();
    fields.indexBits = option2 >> 5;
    fields.dataBits = fields.indexBits + (option2 & 0x1F) + 1;
    if (fields.index2 & kIndex2HasOption3) {
        const int option3 = in.Next();
        fields.option3 = option3 >> 5;
        fields.systemBits = (option3 & 0x1F) + 1;
        fields.presence |= UDObjFormat::kHasOption3;
    }
}

void ReadStepsAndPulses(RecordCursor& in, Fields& fields)
{
    fields.wordSteps.fill(0xFF);
    fields.wordStepCount = (fields.index1 & 0x07) + 1;
    std::generate_n(fields.wordSteps.begin(), fields.wordStepCount, [&] { return in.Next(); });

    // The presence flags of the optional pulse bytes are the bits of index 2, three places higher.
    fields.presence |= (fields.index2 & ~kIndex2HasOption3) << 3;
    const auto nextIf = [&](int flag) -> std::uint8_t { return fields.presence & flag ? in.Next() : 0; };
    fields.logic1 = {in.Next(), nextIf(UDObjFormat::kHasLogic1Second)};
    fields.logic0 = {in.Next(), nextIf(UDObjFormat::kHasLogic0Second)};
    fields.lead = {nextIf(UDObjFormat::kHasLead), nextIf(UDObjFormat::kHasLeadSecond)};
    fields.repeat = {nextIf(UDObjFormat::kHasRepeat), nextIf(UDObjFormat::kHasRepeatSecond)};
    fields.end = nextIf(UDObjFormat::kHasEnd);
}

CString DumpLine(const char* label, ByteView bytes)
{
    CStringArray values;
    for (const std::uint8_t byte : bytes)
        values.push_back(Format("%02XH", byte));
    return label + Join(values, ", ") + '\n';
}

// The count in the longer unit that comes nearest to `count` in the old one.
int Recount(int count, int unit, int newUnit, int shortest, int round)
{
    int result = count - count * round / shortest;
    for (int i = 0; i < 2 && result * newUnit + 1 < count * unit; ++i)
        ++result;
    for (int i = 0; i < 2 && result * newUnit - 1 > count * unit; ++i)
        --result;
    return std::clamp(result, 0, 255);
}

} // namespace

std::optional<std::size_t> UDObjFormat::w_GetBytesOfFormatOnTheBuffer(ByteView bytes)
{
    RecordCursor in(bytes.first(std::min(bytes.size(), kLongestRecord)));
    UDObjFormat parsed;
    Fields& fields = parsed.m_fields;
    ReadOptions(in, fields);
    ReadStepsAndPulses(in, fields);

    fields.timeDataCount = fields.index1 >> 4 & 0x07;
    parsed.m_timeDataAt = fields.timeDataCount ? in.Position() : 0;
    std::generate_n(fields.timeData.begin(), fields.timeDataCount, [&] { return in.Next(); });

    fields.presence |= (fields.option1 & kOption1NoWord1 ? 0 : kHasWord1);
    fields.presence |= (fields.index1 & kIndex1HasWord2 ? kHasWord2 : 0);
    for (const bool second : {false, true}) {
        if (!parsed.HasWordTime(second))
            continue;
        parsed.m_wordTimeAt[second] = in.Position();
        const int high = in.Next();
        fields.wordTimes[second] = high << 8 | in.Next();
    }
    if (!in.IsWhole())
        return std::nullopt;

    parsed.m_length = in.Position();
    parsed.m_number = m_number;
    std::ranges::copy(bytes.first(parsed.m_length), parsed.m_record.begin());
    *this = parsed;
    return m_length;
}

bool UDObjFormat::FormatFromBuffer(ByteView record, int number)
{
    if (record.size() > kLongestRecord || !w_GetBytesOfFormatOnTheBuffer(record))
        return false;
    m_number = static_cast<std::uint16_t>(number);
    return true;
}

bool UDObjFormat::FormatReadFromFile_QZ01(CFile& file, int number, std::size_t length)
{
    const auto record = length <= kLongestRecord ? file.ReadExactly(length) : std::nullopt;
    return record && FormatFromBuffer(*record, number);
}

bool UDObjFormat::FormatWirteToFile_QZ01(CFile& file, std::size_t length) const
{
    return length <= kLongestRecord && file.Write(ByteView(m_record).first(length));
}

// The 82-byte format block and the three positions, in their stored order.
template <typename Self, typename Visit>
void UDObjFormat::VisitStoredFields(Self& self, std::uint8_t& counts, Visit visit)
{
    const auto each = [&](auto&... values) { (visit(values), ...); };
    const auto all = [&](auto&... arrays) { (std::ranges::for_each(arrays, visit), ...); };
    std::uint8_t reserved = 0;
    auto& fields = self.m_fields;

    all(self.m_record);
    each(self.m_length, self.m_number, reserved, reserved, fields.index1, fields.index2, fields.option1);
    each(fields.indexBits, fields.dataBits, fields.option3, fields.systemBits, reserved);
    all(fields.wordSteps, fields.logic1, fields.logic0, fields.lead, fields.repeat);
    each(fields.end, reserved);
    all(fields.timeData);
    each(reserved);
    all(fields.wordTimes);
    each(fields.presence, reserved, counts, reserved, reserved, self.m_timeDataAt);
    all(self.m_wordTimeAt);
}

void UDObjFormat::Load(CArchive& archive)
{
    archive.Get<std::uint8_t>();
    UDObjFormat loaded;
    std::uint8_t counts = 0;
    VisitStoredFields(loaded, counts, [&](auto& value) { archive >> value; });
    Fields& fields = loaded.m_fields;
    fields.wordStepCount = counts >> 4;
    fields.timeDataCount = counts & 0x0F;

    const std::size_t reach = std::max({0 + loaded.m_length, loaded.m_timeDataAt + fields.timeDataCount,
                                        loaded.m_wordTimeAt[0] + 2, loaded.m_wordTimeAt[1] + 2});
    if (reach > kLongestRecord || fields.wordStepCount > fields.wordSteps.size() ||
        fields.timeDataCount > fields.timeData.size() || fields.indexBits > 7 || fields.dataBits > 39 ||
        fields.systemBits > 32)
        throw CArchiveException(CArchiveException::badData);
    *this = loaded;
}

void UDObjFormat::Store(CArchive& archive) const
{
    archive << kStoredVersion;
    std::uint8_t counts = m_fields.wordStepCount << 4 | m_fields.timeDataCount;
    VisitStoredFields(*this, counts, [&](auto value) { archive << value; });
}

template <typename Test>
bool UDObjFormat::Find(ByteView table, Test isWanted)
{
    for (UDObjFormat record; !table.empty() && table[0] != 0; ++record.m_number) {
        if (!record.w_GetBytesOfFormatOnTheBuffer(table))
            break;
        if (isWanted(record)) {
            *this = record;
            return true;
        }
        table = table.subspan(record.m_length);
    }
    return false;
}

bool UDObjFormat::FindFormatFromBuffer(ByteView table, int number)
{
    return Find(table, [&](const UDObjFormat& record) { return record.m_number == number; });
}

bool UDObjFormat::FindSameFormatFromBuffer(ByteView table, const UDObjFormat& wanted)
{
    return Find(
        table, [&](const UDObjFormat& record) { return std::ranges::equal(record.GetBinData(), wanted.GetBinData()); });
}

int UDObjFormat::GetCountTotalFormat(ByteView table)
{
    int count = 0;
    UDObjFormat().Find(table, [&](const UDObjFormat&) {
        ++count;
        return false;
    });
    return count;
}

CString UDObjFormat::Tools_GetFormatDataAsText() const
{
    const Fields& fields = m_fields;
    const auto pulseLine = [&](const char* label, const PulseBytes& pulses, int secondFlag) {
        return DumpLine(label, ByteView(pulses).first(fields.presence & secondFlag ? 2 : 1));
    };

    CString text = Format("Index 1: %02XH\nIndex 2: %02XH\n", fields.index1, fields.index2);
    if (fields.presence & kHasOption1)
        text += Format("Option 1: %02XH\n", fields.option1);
    text += Format("Option 2: %02XH\n", fields.indexBits << 5 | ((fields.dataBits - fields.indexBits - 1) & 0x1F));
    if (fields.presence & kHasOption3)
        text += Format("Option 3: %02XH\n", fields.option3 << 5 | (fields.systemBits - 1));
    text += DumpLine("Word Step: ", ByteView(fields.wordSteps).first(fields.wordStepCount));
    text += pulseLine("Logic1 : ", fields.logic1, kHasLogic1Second);
    text += pulseLine("Logic0 : ", fields.logic0, kHasLogic0Second);
    if (fields.presence & kHasLead)
        text += pulseLine("Lead: ", fields.lead, kHasLeadSecond);
    if (fields.presence & kHasRepeat)
        text += pulseLine("Repeat: ", fields.repeat, kHasRepeatSecond);
    if (fields.presence & kHasEnd)
        text += Format("End: %02XH\n", fields.end);
    if (fields.timeDataCount)
        text += DumpLine("TimeData: ", ByteView(fields.timeData).first(fields.timeDataCount));
    if (HasWordTime(false))
        text += Format("Word1: %d", fields.wordTimes[0]);
    if (HasWordTime(true))
        text += Format("Word2: %d", fields.wordTimes[1]);
    return text;
}

void UDObjFormat::OutputDebugMessage() const
{
    Trace(Format("Bits of Index: %d, UN1: %d, UN3: %d, WordStep[1]: %X, WordStep[2]: %X, ", m_fields.indexBits,
                 m_fields.option1, m_fields.option3, m_fields.wordSteps[1], m_fields.wordSteps[2]));
}

int UDObjFormat::GetBitsPerData(bool check) const
{
    return !check || (m_fields.dataBits >= 2 && m_fields.dataBits <= 35) ? m_fields.dataBits : 0;
}

bool UDObjFormat::IsMultiSystemCode() const
{
    return GetSpecialDataBytesPerIndex().has_value();
}

std::optional<int> UDObjFormat::GetSpecialDataBytesPerIndex() const
{
    if (IsMultiSystemCodeAndIndexCode())
        return GetBytesOfSystem();
    if (IsMultiSystemCodeAndIndex8b() || IsMultiSystemCodeAndMoxi() || IsMultiSystemCodeBangOlufsen())
        return 8;
    return std::nullopt;
}

int UDObjFormat::GetOffsetBeginOfDummy() const
{
    return 5 + (HasMultiSystemAddr() ? 2 : GetBytesOfSystem());
}

int UDObjFormat::Ex_GetWordTime_value(bool second) const
{
    return HasWordTime(second) ? m_fields.wordTimes[second] : -1;
}

int UDObjFormat::Ex_GetWordTime_msec(bool second, int unit) const
{
    return HasWordTime(second) ? static_cast<int>(std::int64_t{unit} * m_fields.wordTimes[second] / 4) : -1;
}

void UDObjFormat::SetTimeData(int index, int value)
{
    m_record[m_timeDataAt + index] = m_fields.timeData[index] = static_cast<std::uint8_t>(value);
}

int UDObjFormat::Ex_DecreaseTimeData(int index)
{
    if (index < 0 || index >= m_fields.timeDataCount)
        return -1;
    const int old = m_fields.timeData[index];
    SetTimeData(index, old - 1);
    return old;
}

int UDObjFormat::Ex_WordTimeAdjust(bool second, int delta)
{
    const int old = Ex_GetWordTime_value(second);
    if (old >= 0) {
        m_fields.wordTimes[second] += static_cast<std::uint16_t>(delta);
        StoreNumber<std::uint16_t>(m_record, m_wordTimeAt[second], m_fields.wordTimes[second], Endian::Big);
    }
    return old;
}

void UDObjFormat::Ex_WordTimeSwitchToBigEndian()
{
    for (const bool second : {false, true})
        if (HasWordTime(second))
            std::swap(m_record[m_wordTimeAt[second]], m_record[m_wordTimeAt[second] + 1]);
}

bool UDObjFormat::Ex_ReplaceFormatInfo(ByteView bytes, std::size_t position)
{
    if (position > kLongestRecord || bytes.size() > kLongestRecord - position)
        return false;
    auto record = m_record;
    std::ranges::copy(bytes, record.begin() + position);
    return w_GetBytesOfFormatOnTheBuffer(record).has_value();
}

std::optional<int> UDObjFormat::Ex_CompensationForNewFrequency(int unit)
{
    constexpr float kWantedUnit = 80;
    constexpr int kRounds = 99;

    const ByteView times = ByteView(m_fields.timeData).first(m_fields.timeDataCount);
    const int shortest = times.empty() ? 255 : std::ranges::min(times);
    if (shortest < 3 || unit <= 0 || unit > 0xFFFF)
        return std::nullopt;

    // Each round takes one count off the shortest time and stretches the unit until that time is as long as before.
    auto stretched = static_cast<float>(unit);
    for (int round = 1; round <= kRounds && round < shortest; ++round) {
        const int divisor = shortest - round;
        while (static_cast<float>(divisor) * stretched < static_cast<float>(unit * shortest))
            stretched += 0.2f;
        if (stretched < kWantedUnit)
            continue;

        const auto newUnit = static_cast<int>(std::ceil(stretched - 0.5f));
        for (int i = 0; i < m_fields.timeDataCount; ++i) {
            const int old = times[i];
            SetTimeData(i, Recount(old, unit, newUnit, shortest, round));
            Trace(Format("Old= %d, New Time Data= %d", old, times[i]));
        }
        return newUnit;
    }
    return std::nullopt;
}

bool UDObjFormatEx::FormatInitAsNEC()
{
    constexpr std::uint8_t kRecord[] = {0x6A, 0xFC, 0x08, 0x07, 0x0F, 0x01, 0x35, 0xFB, 0x92, 0x91, 0xBC, 0x50,
                                        0xBC, 0x69, 0x90, 0x15, 0x40, 0xBD, 0x97, 0xAA, 0x55, 0x0F, 0x7A};
    return FormatFromBuffer(kRecord, 0);
}
