/*
 * Fills an IR code, recognizes the multi-zone trigger in its data, and stores the part that both
 * generations share. ReadHead and WriteHead must keep the same order of fields.
 */
#include "remotefile/stored_code.h"

#include "platform/bytes.h"
#include "platform/files/archive.h"
#include "remotefile/fields.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kOtherFirstByte = 0xFF;
constexpr int kTriggerRepeatCount = 5;

} // namespace

bool StoredCode::Assign(std::uint8_t newKind, ByteView bytes, std::size_t length, int count, int whilePressed)
{
    // Both refusals come before any field is changed, so a failed call leaves the old code whole.
    if (bytes.size() < length || length > kLongest)
        return false;
    kind = newKind;
    data = ToBytes(bytes.first(length));
    repeatCount = SaturatedCast<std::uint8_t>(count);
    repeatWhilePressed = SaturatedCast<std::uint8_t>(whilePressed);
    return true;
}

bool StoredCode::HasTriggerData() const
{
    // The last trigger byte is not compared, so 31 bytes are enough, and the first may be 0x64 or
    // 0xFF.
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
    // The length has one byte, which relies on Assign and ReadHead taking no more than 255 bytes
    // of data.
    out << kind << repeatCount << repeatWhilePressed << flags << static_cast<std::uint8_t>(data.size());
    out.Write(data);
}
