/*
 * Loads and saves an editor document with the same code, so both directions follow one list of
 * fields. A Transfer overload either moves a value in the archive's direction or hands its members
 * on in file order, from the file down through devices, pages and items to macro steps. That order
 * is the format: moving, adding or dropping a field makes existing files misread. Loading does not
 * clear old contents, so the document must start out empty.
 */
#include "editordoc/archive.h"

#include <algorithm>

namespace {

// The last two bytes are the version.
constexpr std::array<std::uint8_t, 8> kSignature{'Q', 'Z', 'D', 'O', 'C', 0x1A, 1, 0};

} // namespace

template <typename Value>
void QZArchive::Transfer(Value& value)
{
    // Enums and flags take one byte whatever their size in memory, so an enum value above 255
    // would not survive.
    if constexpr (std::is_enum_v<Value> || std::same_as<Value, bool>) {
        auto byte = static_cast<std::uint8_t>(value);
        Transfer(byte);
        value = static_cast<Value>(byte);
    } else if (IsLoading()) {
        *this >> value;
    } else {
        *this << value;
    }
}

template <typename Value>
void QZArchive::Transfer(std::optional<Value>& value)
{
    bool present = value.has_value();
    Transfer(present);
    // When loading, a false flag leaves the value as it was instead of clearing it. A true one
    // creates a missing value before its contents are read.
    if (present)
        Transfer(value ? *value : value.emplace());
}

template <typename Value, std::size_t Size>
void QZArchive::Transfer(std::array<Value, Size>& values)
{
    for (Value& value : values)
        Transfer(value);
}

template <typename Value>
void QZArchive::Transfer(std::vector<Value>& values)
{
    Members(values);
}

template <typename... Values>
void QZArchive::Fields(Values&... values)
{
    (Transfer(values), ...);
}

template <typename List, typename... Parent>
void QZArchive::Members(List& list, const Parent&... parent)
{
    auto count = static_cast<std::uint32_t>(list.size());
    Transfer(count);
    // When saving, this loop writes everything and the next does not run. When loading into an
    // empty list it is the other way round.
    for (auto& member : list)
        Transfer(member);
    // A loaded list grows member by member, so a false count ends at the end of the file.
    while (list.size() < count)
        Transfer(list.emplace_back(parent...));
}

bool QZArchive::IsKnownFormat(ByteView content)
{
    return content.size() >= kSignature.size() && std::ranges::equal(content.first(kSignature.size()), kSignature);
}

void QZArchive::Transfer(QZFile& file)
{
    auto signature = kSignature;
    Transfer(signature);
    // Saving passes this check trivially. On loading all eight bytes count, so a file with another
    // version is rejected too.
    if (!IsKnownFormat(signature))
        throw CArchiveException(CArchiveException::badData);

    auto& [header, rfSenderId, receivers, devices] = file.m_content;
    Fields(header.fileId, header.kind, header.standaloneEditDisabled, header.multiZoneConversion);
    Fields(rfSenderId, receivers.items);
    Members(devices);
}

void QZArchive::Transfer(QZOptionReceivers::Receiver& receiver)
{
    Fields(receiver.name, receiver.receiverId, receiver.builtInIR, receiver.databaseId);
}

void QZArchive::Transfer(QZDevice& device)
{
    QZDevice::Info& info = device.info;
    QZOptions& options = device.options;
    Fields(info.id, info.flags, info.fileId, info.punchThrough, info.classId, info.setupNumber);
    Fields(options.enableIR, options.enableRF, options.receiverDatabaseId, options.emitterIR, options.emitterTwoWay);
    Fields(device.texts.deviceName, device.texts.deviceNameOnRc, device.texts.items);
    Fields(device.learned.items, device.preprogrammed.items);
    // The device's own fields are in place before its pages are constructed from it.
    Members(device.m_pages, device);
}

void QZArchive::Transfer(QZObjPage& page)
{
    Fields(page.m_id, page.m_kind, page.m_hidden, page.m_infoWord, page.m_name);
    Members(page.m_items, page);
}

void QZArchive::Transfer(ObjItem& item)
{
    Fields(item.mapId, item.extendedMapId, item.flags, item.caption, item.function);
    Fields(item.associatedDeviceId, item.changeToDeviceId, item.sleepTimer, item.pressHold, item.pressHoldValue);
    Fields(item.prep, item.learn, item.beforeMacro, item.afterMacro);
}

void QZArchive::Transfer(ObjMacroStep& step)
{
    Fields(step.kind, step.deviceId, step.pageId, step.value);
}

void QZArchive::Transfer(ObjPrep& code)
{
    QZOBJ_PREP& record = code.record;
    Fields(code.id, code.textId);
    Fields(record.flags, record.buttonId, record.classId, record.setupNumber, record.repeatCount, record.data);
}

void QZArchive::Transfer(ObjLearn& code)
{
    Fields(code.id, code.textId, code.repeatCount, code.repeatFlag, code.data);
}
