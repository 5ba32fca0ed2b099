#pragma once

#include "platform/document_types.h"
#include "platform/registry.h"

// Typed values in one section below a base path of the machine's registry.
class TLRegistry {
public:
    explicit TLRegistry(const CString& basePath);
    TLRegistry(const CString& root, const CString& company, const CString& product);
    virtual ~TLRegistry() = default;

    const CString& GetBasePath() const { return m_basePath; }
    bool Open(const CString& section, bool create);

    // Reads answer nothing, and writes false, without an open section. A string has at most 259 characters.
    std::optional<CString> ReadString(const CString& name) const;
    std::optional<int> ReadDWord(const CString& name) const;
    std::optional<bool> ReadBool(const CString& name) const;
    std::optional<Bytes> ReadBinary(const CString& name, std::size_t largestSize) const;
    bool WriteString(const CString& name, const CString& text) const { return Write(name, RegValue::OfString(text)); }
    bool WriteDWord(const CString& name, int value) const { return Write(name, RegValue::OfDWord(value)); }
    bool WriteBool(const CString& name, bool value) const { return WriteDWord(name, value); }
    bool WriteBinary(const CString& name, ByteView data) const { return Write(name, {RegType::Binary, ToBytes(data)}); }

    // These paths start at the machine's key, not at the base path.
    static bool IsExistingKey(const CString& path) { return ww_OpenRegistry(path).has_value(); }
    static bool IsExistingKeyAndValue(const CString& path, const CString& name);
    // True when the base path exists, whether or not the sub key did.
    bool DeleteAllSubKeys(const CString& subKey) const;

    // For the running program; see DocumentType for its icons.
    static bool RegisterShellFileTypes(const std::vector<std::string_view>& icons, const CString& typeId,
                                       const CString& typeName, const CString& extension);

private:
    static CString u_BuildKeyPath(const CString& root, const CString& company, const CString& product);
    static std::optional<RegistryKey> ww_OpenRegistry(const CString& path);
    static bool ww_CreateRegistry(const CString& path);
    bool Write(const CString& name, const RegValue& value) const;

    CString m_basePath;
    std::optional<RegistryKey> m_key;
};
