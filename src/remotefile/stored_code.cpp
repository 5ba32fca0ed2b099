#include "remotefile/stored_code.h"

#include "platform/files/archive.h"
#include "remotefile/fields.h"

#include <algorithm>

namespace {

constexpr std::array<std::uint8_t, 32> kTrigger{0x64, 0x32, 0xD4, 0x07, 0x07, 0x01, 0x23, 0x45, 0x92, 0x91, 0xB1,
                                                0x12, 0x90, 0x0A, 0x14, 0x2A, 0x04, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF,
                                                0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr std::uint8_t kOtherFirstByte = 0xFF;
constexpr int kTriggerRepeatCount = 5;

} // namespace

bool StoredCode::Assign(std::uint8_t newKind, ByteView bytes, std::size_t length, int count, int whilePressed)
{
    if (bytes.size() < length || length > kLongest)
        return false;
    kind = newKind;
    data = ToBytes(bytes.first(length));
    repeatCount = field::Saturated<std::uint8_t>(count);
    repeatWhilePressed = field::Saturated<std::uint8_t>(whilePressed);
    return true;
}

bool StoredCode::HasTriggerData() const
{
    return data.size() >= kTrigger.size() - 1 && (data[0] == kTrigger[0] || data[0] == kOtherFirstByte) &&
           std::equal(kTrigger.begin() + 1, kTrigger.end() - 1, data.begin() + 1);
}

bool StoredCode::HasExactTriggerData() const
{
    return data.size() >= kTrigger.size() && std::equal(kTrigger.begin(), kTrigger.end(), data.begin());
}

void StoredCode::UseTriggerRepeats()
{
    repeatCount = kTriggerRepeatCount;
    repeatWhilePressed = 1;
}

void StoredCode::ReadHead(CArchive& in)
{
    in >> kind >> repeatCount >> repeatWhilePressed >> flags;
    data = in.ReadBlock(in.Get<std::uint8_t>());
}

void StoredCode::WriteHead(CArchive& out) const
{
    out << kind << repeatCount << repeatWhilePressed << flags << static_cast<std::uint8_t>(data.size());
    out.Write(data);
}
