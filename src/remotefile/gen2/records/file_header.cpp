/*
 * Keeps the head of a file as a block of 107 bytes and reads or changes single fields at fixed
 * offsets in it. Reading checks the version before it takes the new record over, then passes
 * versions and model to the archive, which the code reading the rest relies on. Writing first
 * stamps the current versions and any editor information into the record, so a file is always
 * saved in the current format whatever it was loaded from. A short tail with the backlight bytes
 * and four texts follows the record.
 */
#include "remotefile/gen2/records/file_header.h"

#include "platform/prompts.h"
#include "remotefile/gen2/archive.h"

#include <algorithm>
#include <chrono>

namespace {

// The offsets have to stay clear of the section and time fields declared in the header. The eight
// magic bytes, for example, fill 6 to 13, and the end position starts at 14.
constexpr std::size_t kMagicOffset = 6;
constexpr std::size_t kEditorKindOffset = 18;
constexpr std::size_t kProductModelOffset = 19;
constexpr std::size_t kVersionOffset = 20;
constexpr std::size_t kEditorVersionOffset = 21;
// The ids take two bytes each, and the OEM lookup position starts at 78, so there is room for
// twelve.
constexpr std::size_t kDeviceIdsOffset = 54;
constexpr std::size_t kKeypadValueOffset = 82;
constexpr std::size_t kKeypadFlagsOffset = 84;
constexpr std::size_t kSubVersionOffset = 85;
constexpr std::size_t kReaderVersionOffset = 87;
constexpr std::size_t kWriterVersionOffset = 89;

// The four letters are followed by four zero bytes, which are written too.
constexpr std::array<std::uint8_t, 8> kMagic{'T', 'o', 'r', 'v'};
constexpr int kOldestSubVersion = 21;
// Since 21 is the oldest accepted sub-version, it is the only one that is read without the flags
// word.
constexpr int kFirstSubVersionWithTailFlags = 22;
constexpr std::uint16_t kHasBacklight = 0x01;
constexpr int kTailTexts = 4;
// Years are stored in one byte as the distance from this one: 2024 is kept as 24.
constexpr int kFirstYear = 2000;

constexpr const char* kProduct = "Duvuvo Zuzerezu";
constexpr std::array kWeekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array kMonths{"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};

std::chrono::year_month_day DateOf(const LocalTime& time)
{
    return {std::chrono::year(time.year), std::chrono::month(time.month), std::chrono::day(time.day)};
}

} // namespace

void R2VZObjFileHeader::Reset()
{
    // Clears the carried-over bytes as well. The fixed fields and the times have to be filled in
    // after this.
    m_record = {};
    backlight = {};
    Prepare();
    SetTimeToNow(Time::Created);
    SetTimeToNow(Time::Modified);
}

std::uint32_t R2VZObjFileHeader::PositionOf(Section section) const
{
    // The enum value is itself the offset. The last one, 103, takes four bytes and so ends exactly
    // at the record's 107.
    return LoadNumber<std::uint32_t>(m_record, static_cast<std::size_t>(section));
}

void R2VZObjFileHeader::SetPosition(Section section, std::uint32_t position)
{
    StoreNumber<std::uint32_t>(m_record, static_cast<std::size_t>(section), position);
}

LocalTime R2VZObjFileHeader::GetTime(Time which) const
{
    const ByteView stored = ByteView(m_record).subspan(static_cast<std::size_t>(which));
    // Six bytes in the order year, month, day, hour, minute, second. The creation time at 91
    // therefore ends where the modification time begins, at 97.
    LocalTime time{.year = static_cast<std::uint16_t>(kFirstYear + stored[0]),
                   .month = stored[1],
                   .day = stored[2],
                   .hour = stored[3],
                   .minute = stored[4],
                   .second = stored[5]};
    // A weekday exists only for a real date. Sunday counts as 0, which matches kWeekdays: 1
    // January 2000 gives 6, Saturday.
    if (const auto date = DateOf(time); date.ok())
        time.dayOfWeek = std::chrono::weekday(date).c_encoding();
    return time;
}

CString R2VZObjFileHeader::TimeText(Time which) const
{
    const LocalTime time = GetTime(which);
    // Also protects the month lookup below, since a cleared record has month 0 and would index
    // before the first name.
    if (!DateOf(time).ok())
        return {};
    return Format("%s, %s %02d, %d, %02d:%02d", kWeekdays[time.dayOfWeek], kMonths[time.month - 1], time.day, time.year,
                  time.minute, time.second);
}

void R2VZObjFileHeader::SetTimeToNow(Time which)
{
    const LocalTime now = Clock::Get().Now();
    const std::array<int, 6> fields{now.year - kFirstYear, now.month, now.day, now.hour, now.minute, now.second};
    std::ranges::copy(fields, m_record.begin() + static_cast<int>(which));
}

int R2VZObjFileHeader::GetProductModel() const
{
    return m_record[kProductModelOffset];
}

void R2VZObjFileHeader::SetProductModel(int model)
{
    // Lasts only while there is no editor information; otherwise Prepare overwrites both bytes at
    // the next write.
    m_record[kEditorKindOffset] = m_record[kProductModelOffset] = model;
}

std::uint16_t R2VZObjFileHeader::KeypadValue() const
{
    return LoadNumber<std::uint16_t>(m_record, kKeypadValueOffset);
}

std::uint8_t R2VZObjFileHeader::KeypadFlags() const
{
    return m_record[kKeypadFlagsOffset];
}

void R2VZObjFileHeader::SetKeypad(std::uint16_t value, std::uint8_t flags)
{
    StoreNumber<std::uint16_t>(m_record, kKeypadValueOffset, value);
    m_record[kKeypadFlagsOffset] = flags;
}

bool R2VZObjFileHeader::Read(R2VZObjArchive& in)
{
    // Read into a local record, so that a refused file leaves the present header unchanged.
    Record record;
    in.ReadExactly(record);
    if (!CheckVersion(record))
        return false;
    m_record = record;
    // Has to come before the tail, whose layout depends on the sub-version set here.
    SetContext(in);

    backlight = {};
    // From sub-version 22 on the flags word is always consumed, even when its backlight bit is
    // clear and no backlight bytes follow.
    if (in.subVersion >= kFirstSubVersionWithTailFlags && in.Get<std::uint16_t>() & kHasBacklight)
        in.ReadExactly(backlight);
    // The texts are read only to move past them; a save writes empty ones in their place.
    CString unused;
    for (int i = 0; i < kTailTexts; ++i)
        in >> unused;
    return true;
}

void R2VZObjFileHeader::Write(R2VZObjArchive& out)
{
    // Prepare comes before SetContext, so that the archive is given the versions being written and
    // not those of the loaded file.
    Prepare();
    SetContext(out);
    // Lets the header be written again after the sections. That is harmless to them because
    // everything written here has the same size each time.
    out.Seek(0);
    out.Write(m_record);
    out << kHasBacklight;
    out.Write(backlight);
    for (int i = 0; i < kTailTexts; ++i)
        out << CString();
}

bool R2VZObjFileHeader::CheckVersion(const Record& record)
{
    const int subVersion = LoadNumber<std::uint16_t>(record, kSubVersionOffset);
    // The file version must match exactly, while the sub-version may lie anywhere from 21 to the
    // current one.
    if (record[kVersionOffset] == R2VZObjArchive::kFileVersion && subVersion >= kOldestSubVersion &&
        subVersion <= R2VZObjArchive::kSubVersion)
        return true;

    // The byte after the offset is printed as the major part and the byte at the offset as the
    // minor part, both in hex: bytes 0x12 and 0x07 give 7.12.
    MessageBox(Format("%s cannot open this file. It was created with a newer version of %s.\n"
                      "You need to update %s using an internet connection.\n\n"
                      "The file was created with %s Version %X.%02X\n"
                      "You have %s Version %X.%02X\n",
                      kProduct, kProduct, kProduct, kProduct, record[kWriterVersionOffset + 1],
                      record[kWriterVersionOffset], kProduct, record[kReaderVersionOffset + 1],
                      record[kReaderVersionOffset]),
               "Required new version of software", Icon::Error);
    return false;
}

// Fills in what each saved record must hold: its own length, the magic and the current versions.
// Without editor information, the remaining fields stay as they were loaded or set.
void R2VZObjFileHeader::Prepare()
{
    StoreNumber<std::uint16_t>(m_record, 0, m_record.size());
    std::ranges::copy(kMagic, m_record.begin() + kMagicOffset);
    m_record[kVersionOffset] = R2VZObjArchive::kFileVersion;
    StoreNumber<std::uint16_t>(m_record, kSubVersionOffset, R2VZObjArchive::kSubVersion);
    if (!editorInfo)
        return;

    m_record[kEditorKindOffset] = editorInfo->kind;
    m_record[kProductModelOffset] = editorInfo->productModel;
    // Unlike the other numbers in the record, this one is explicitly stored with its high byte
    // first.
    StoreNumber<std::uint16_t>(m_record, kEditorVersionOffset, editorInfo->editorVersion, Endian::Big);
    for (std::size_t i = 0; i < editorInfo->deviceIds.size(); ++i)
        StoreNumber<std::uint16_t>(m_record, kDeviceIdsOffset + i * sizeof(std::uint16_t), editorInfo->deviceIds[i]);
    StoreNumber<std::uint16_t>(m_record, kReaderVersionOffset, editorInfo->readerVersion);
    StoreNumber<std::uint16_t>(m_record, kWriterVersionOffset, editorInfo->writerVersion);
}

void R2VZObjFileHeader::SetContext(R2VZObjArchive& archive) const
{
    archive.fileVersion = m_record[kVersionOffset];
    archive.productModel = m_record[kProductModelOffset];
    archive.subVersion = LoadNumber<std::uint16_t>(m_record, kSubVersionOffset);
}
