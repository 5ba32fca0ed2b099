#pragma once

// The registry: a tree of keys with typed values, kept in one file of the user's settings folder. Every operation
// works on the file as it is now, so programs see each other's changes. Names compare without regard to case.

#include "platform/bytes.h"

enum class RegStatus {
    Success = 0,
    NotFound = 2,
    AccessDenied = 5,
    InvalidHandle = 6,
    InvalidData = 13,
    InvalidParameter = 87,
    MoreData = 234,
    NoMoreItems = 259,
    IoFailed = 1016,
};

enum class RegType : std::uint32_t {
    None = 0,
    String = 1,
    ExpandString = 2,
    Binary = 3,
    DWord = 4,
    MultiString = 7,
    QWord = 11
};

struct RegValue {
    RegType type = RegType::None;
    Bytes data;

    // With its terminator.
    static RegValue OfString(const CString& text);
    static RegValue OfDWord(std::uint32_t number) { return {RegType::DWord, ByteWriter().U32(number).Data()}; }
    // Nothing for a value of another type. A text need not have been stored with its terminator.
    std::optional<CString> AsString() const;

    friend bool operator==(const RegValue&, const RegValue&) = default;
};

// Names a key, which need not exist. The value with the empty name is the key's default value.
class RegistryKey {
public:
    static RegistryKey ClassesRoot() { return RegistryKey("HKEY_CLASSES_ROOT"); }
    static RegistryKey CurrentUser() { return RegistryKey("HKEY_CURRENT_USER"); }
    static RegistryKey LocalMachine() { return RegistryKey("HKEY_LOCAL_MACHINE"); }
    // The path's names are separated by backslashes; empty ones are dropped.
    RegistryKey operator/(const CString& path) const;

    bool Exists() const;
    // With any missing keys above it.
    RegStatus Create() const;
    // Refuses a key that has sub keys.
    RegStatus Delete() const;
    RegStatus DeleteTree() const;
    CStringArray SubKeys() const;

    std::optional<RegValue> Get(const CString& name = {}) const;
    std::optional<CString> GetString(const CString& name = {}) const;
    std::optional<std::uint32_t> GetDWord(const CString& name) const;
    // The key must exist.
    RegStatus Set(const CString& name, const RegValue& value) const;
    RegStatus CreateAndSet(const CString& name, const RegValue& value) const;
    RegStatus DeleteValue(const CString& name) const;

    // What is here now, for telling later whether it has changed.
    struct Snapshot {
        CString keys;
        CString values;
    };
    Snapshot TakeSnapshot(bool subtree) const;

    // Who may read and write: the permission bits of the one file, and so the same for every key.
    static std::optional<unsigned> GetPermissions();
    static RegStatus SetPermissions(unsigned permissions);

private:
    explicit RegistryKey(CString path) : m_path(std::move(path)) {}
    bool IsRoot() const { return m_path.Find('\\') < 0; }

    CString m_path;
};
