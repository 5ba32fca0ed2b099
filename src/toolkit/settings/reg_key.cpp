#include "toolkit/settings/reg_key.h"

#include "platform/clock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace {

constexpr int kWatchPeriodMs = 20;

template <typename Number>
RegStatus TakeNumber(ByteView data, Number& number)
{
    if (data.size() != sizeof(Number))
        return data.size() > sizeof(Number) ? RegStatus::MoreData : RegStatus::InvalidData;
    number = LoadNumber<Number>(data, 0);
    return RegStatus::Success;
}

} // namespace

struct TLRegKey::Watcher {
    std::jthread thread;
};

TLRegKey::TLRegKey() = default;
TLRegKey::~TLRegKey() = default;

TLRegKey::TLRegKey(TLRegKey&& other) noexcept
{
    *this = std::move(other);
}

TLRegKey& TLRegKey::operator=(TLRegKey&& other) noexcept
{
    m_watcher = std::move(other.m_watcher);
    m_key = std::exchange(other.m_key, std::nullopt);
    return *this;
}

RegStatus TLRegKey::Create(const RegistryKey& parent, const CString& name, Disposition* disposition)
{
    const RegistryKey key = parent / name;
    const bool existed = key.Exists();
    if (const RegStatus status = key.Create(); status != RegStatus::Success)
        return status;
    if (disposition)
        *disposition = existed ? Disposition::Opened : Disposition::Created;
    Attach(key);
    return RegStatus::Success;
}

RegStatus TLRegKey::Open(const RegistryKey& parent, const CString& name)
{
    if (!(parent / name).Exists())
        return RegStatus::NotFound;
    Attach(parent / name);
    return RegStatus::Success;
}

RegStatus TLRegKey::Close()
{
    Detach();
    return RegStatus::Success;
}

void TLRegKey::Attach(RegistryKey key)
{
    Close();
    m_key = std::move(key);
}

std::optional<RegistryKey> TLRegKey::Detach()
{
    m_watcher.reset();
    return std::exchange(m_key, std::nullopt);
}

RegStatus TLRegKey::DeleteSubKey(const CString& name) const
{
    return m_key ? (*m_key / name).Delete() : RegStatus::InvalidHandle;
}

RegStatus TLRegKey::DeleteValue(const CString& name) const
{
    return m_key ? m_key->DeleteValue(name) : RegStatus::InvalidHandle;
}

RegStatus TLRegKey::RecurseDeleteKey(const CString& name) const
{
    return m_key ? (*m_key / name).DeleteTree() : RegStatus::InvalidHandle;
}

RegStatus TLRegKey::EnumKey(std::size_t index, CString& name) const
{
    if (!m_key)
        return RegStatus::InvalidHandle;
    const CStringArray names = m_key->SubKeys();
    if (index >= names.size())
        return RegStatus::NoMoreItems;
    name = names[index];
    return RegStatus::Success;
}

RegStatus TLRegKey::NotifyChangeKeyValue(bool subtree, unsigned filter, std::function<void()> event)
{
    if (!m_key)
        return RegStatus::InvalidHandle;
    if (!(filter & (kKeyChanges | kValueChanges)))
        return RegStatus::InvalidParameter;

    const auto watch = [=, key = *m_key, before = m_key->TakeSnapshot(subtree)](const std::stop_token& stop) {
        for (; !stop.stop_requested(); Clock::Get().Sleep(kWatchPeriodMs)) {
            const RegistryKey::Snapshot now = key.TakeSnapshot(subtree);
            if (((filter & kKeyChanges) && now.keys != before.keys) ||
                ((filter & kValueChanges) && now.values != before.values))
                return event ? event() : void();
        }
    };
    if (event)
        m_watcher = std::make_unique<Watcher>(Watcher{std::jthread(watch)});
    else
        watch({});
    return RegStatus::Success;
}

RegStatus TLRegKey::QueryValue(const CString& name, RegValue& value) const
{
    if (!m_key)
        return RegStatus::InvalidHandle;
    const std::optional<RegValue> stored = m_key->Get(name);
    if (!stored)
        return RegStatus::NotFound;
    value = *stored;
    return RegStatus::Success;
}

RegStatus TLRegKey::QueryValue(std::uint32_t& number, const CString& name) const
{
    RegValue value;
    const RegStatus status = QueryValue(name, value);
    return status == RegStatus::Success ? TakeNumber(value.data, number) : status;
}

RegStatus TLRegKey::QueryValue(CString& text, const CString& name) const
{
    RegValue value;
    const RegStatus status = QueryValue(name, value);
    if (status == RegStatus::Success)
        text = TextUpToZero(value.data);
    return status;
}

RegStatus TLRegKey::QueryTyped(const CString& name, RegType type, Bytes& data) const
{
    RegValue value;
    if (const RegStatus status = QueryValue(name, value); status != RegStatus::Success)
        return status;
    if (value.type != type)
        return RegStatus::InvalidData;
    data = std::move(value.data);
    return RegStatus::Success;
}

RegStatus TLRegKey::QueryDWORDValue(const CString& name, std::uint32_t& number) const
{
    Bytes data;
    const RegStatus status = QueryTyped(name, RegType::DWord, data);
    return status == RegStatus::Success ? TakeNumber(data, number) : status;
}

RegStatus TLRegKey::QueryQWORDValue(const CString& name, std::uint64_t& number) const
{
    Bytes data;
    const RegStatus status = QueryTyped(name, RegType::QWord, data);
    return status == RegStatus::Success ? TakeNumber(data, number) : status;
}

RegStatus TLRegKey::QueryBinaryValue(const CString& name, Bytes& data) const
{
    return QueryTyped(name, RegType::Binary, data);
}

RegStatus TLRegKey::QueryStringValue(const CString& name, CString& text) const
{
    Bytes data;
    const RegStatus status = QueryTyped(name, RegType::String, data);
    if (status == RegStatus::Success)
        text = TextUpToZero(data);
    return status;
}

RegStatus TLRegKey::QueryMultiStringValue(const CString& name, CStringArray& texts) const
{
    Bytes data;
    const RegStatus status = QueryTyped(name, RegType::MultiString, data);
    if (status == RegStatus::Success) {
        texts = Split(AsText(data), '\0');
        texts.erase(std::ranges::find_if(texts, &CString::IsEmpty), texts.end());
    }
    return status;
}

RegStatus TLRegKey::SetValue(const CString& name, RegType type, ByteView data) const
{
    return m_key ? m_key->Set(name, {type, ToBytes(data)}) : RegStatus::InvalidHandle;
}

RegStatus TLRegKey::SetValue(const CString& text, const CString& name, bool multi, int size) const
{
    if (size < -1 || (multi && size == -1))
        return RegStatus::InvalidParameter;
    const CString stored = size == -1 ? text : text.Left(size);
    return multi ? SetMultiStringValue(name, Split(stored, '\0')) : SetStringValue(name, TextUpToZero(AsBytes(stored)));
}

RegStatus TLRegKey::SetDWORDValue(const CString& name, std::uint32_t number) const
{
    return SetValue(name, RegType::DWord, RegValue::OfDWord(number).data);
}

RegStatus TLRegKey::SetQWORDValue(const CString& name, std::uint64_t number) const
{
    Bytes data(sizeof number);
    StoreNumber<std::uint64_t>(data, 0, number);
    return SetValue(name, RegType::QWord, data);
}

RegStatus TLRegKey::SetStringValue(const CString& name, const CString& text, RegType type) const
{
    return SetValue(name, type, RegValue::OfString(text).data);
}

RegStatus TLRegKey::SetMultiStringValue(const CString& name, const CStringArray& texts) const
{
    ByteWriter list;
    for (const CString& text : texts) {
        if (text.IsEmpty())
            break;
        list.Append(AsBytes(text)).U8(0);
    }
    return SetValue(name, RegType::MultiString, list.U8(0).Data());
}

RegStatus TLRegKey::SetValue(const RegistryKey& parent, const CString& keyName, const CString& text,
                             const CString& valueName)
{
    return (parent / keyName).CreateAndSet(valueName, RegValue::OfString(text));
}

RegStatus TLRegKey::SetKeyValue(const CString& keyName, const CString& text, const CString& valueName) const
{
    return m_key ? SetValue(*m_key, keyName, text, valueName) : RegStatus::InvalidHandle;
}

RegStatus TLRegKey::GetKeySecurity(unsigned& permissions) const
{
    if (!m_key)
        return RegStatus::InvalidHandle;
    const std::optional<unsigned> current = RegistryKey::GetPermissions();
    permissions = current.value_or(permissions);
    return current ? RegStatus::Success : RegStatus::AccessDenied;
}

RegStatus TLRegKey::SetKeySecurity(unsigned permissions) const
{
    return m_key ? RegistryKey::SetPermissions(permissions) : RegStatus::InvalidHandle;
}
