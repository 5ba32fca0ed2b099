#pragma once

#include "platform/registry.h"

#include <functional>
#include <memory>

// Owns one open registry key. Every operation answers the registry's status and leaves its results alone on failure.
class TLRegKey {
public:
    enum class Disposition { Created, Opened };
    // Bits of a change filter.
    static constexpr unsigned kKeyChanges = 1;
    static constexpr unsigned kValueChanges = 4;

    TLRegKey();
    // The source is left closed.
    TLRegKey(TLRegKey&& other) noexcept;
    TLRegKey& operator=(TLRegKey&& other) noexcept;
    ~TLRegKey();

    // The key that was open stays open when these fail.
    RegStatus Create(const RegistryKey& parent, const CString& name, Disposition* disposition = nullptr);
    RegStatus Open(const RegistryKey& parent, const CString& name);
    RegStatus Close();
    void Attach(RegistryKey key);
    std::optional<RegistryKey> Detach();
    // Writes reach the disk at once, so this only tells whether a key is open.
    RegStatus Flush() const { return m_key ? RegStatus::Success : RegStatus::InvalidHandle; }

    RegStatus DeleteSubKey(const CString& name) const;
    RegStatus DeleteValue(const CString& name) const;
    RegStatus RecurseDeleteKey(const CString& name) const;
    RegStatus EnumKey(std::size_t index, CString& name) const;
    // Waits for the next change. Given an event it returns at once, and another thread calls the event when the
    // change comes, unless the key is closed or watched anew first.
    RegStatus NotifyChangeKeyValue(bool subtree, unsigned filter, std::function<void()> event = {});

    // These take a value of any type.
    RegStatus QueryValue(const CString& name, RegValue& value) const;
    RegStatus QueryValue(std::uint32_t& number, const CString& name) const;
    RegStatus QueryValue(CString& text, const CString& name) const;
    // These answer InvalidData for a value of another type.
    RegStatus QueryDWORDValue(const CString& name, std::uint32_t& number) const;
    RegStatus QueryQWORDValue(const CString& name, std::uint64_t& number) const;
    RegStatus QueryBinaryValue(const CString& name, Bytes& data) const;
    RegStatus QueryStringValue(const CString& name, CString& text) const;
    RegStatus QueryMultiStringValue(const CString& name, CStringArray& texts) const;

    RegStatus SetValue(const CString& name, RegType type, ByteView data) const;
    RegStatus SetValue(std::uint32_t number, const CString& name) const { return SetDWORDValue(name, number); }
    // Stores `size` bytes of the text, or all with -1, which a list of strings does not allow.
    RegStatus SetValue(const CString& text, const CString& name, bool multi = false, int size = -1) const;
    RegStatus SetBinaryValue(const CString& name, ByteView data) const { return SetValue(name, RegType::Binary, data); }
    RegStatus SetDWORDValue(const CString& name, std::uint32_t number) const;
    RegStatus SetQWORDValue(const CString& name, std::uint64_t number) const;
    RegStatus SetStringValue(const CString& name, const CString& text, RegType type = RegType::String) const;
    // The list ends at its first empty string.
    RegStatus SetMultiStringValue(const CString& name, const CStringArray& texts) const;
    // These create the sub key and set a string in it.
    static RegStatus SetValue(const RegistryKey& parent, const CString& keyName, const CString& text,
                              const CString& valueName);
    RegStatus SetKeyValue(const CString& keyName, const CString& text, const CString& valueName) const;

    // A key's security is the permission bits that the whole registry shares.
    RegStatus GetKeySecurity(unsigned& permissions) const;
    RegStatus SetKeySecurity(unsigned permissions) const;

private:
    struct Watcher;

    RegStatus QueryTyped(const CString& name, RegType type, Bytes& data) const;

    std::optional<RegistryKey> m_key;
    std::unique_ptr<Watcher> m_watcher;
};
