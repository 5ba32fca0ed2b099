#include "toolkit/settings/registry.h"

#include "platform/files/file_system.h"
#include "platform/process.h"
#include "platform/prompts.h"

namespace {

constexpr int kLongestString = 259;

} // namespace

TLRegistry::TLRegistry(const CString& basePath)
    : m_basePath(basePath.IsEmpty() || basePath.EndsWith("\\") ? basePath : basePath + '\\')
{
}

TLRegistry::TLRegistry(const CString& root, const CString& company, const CString& product)
    : m_basePath(u_BuildKeyPath(root, company, product))
{
}

CString TLRegistry::u_BuildKeyPath(const CString& root, const CString& company, const CString& product)
{
    return root + '\\' + company + '\\' + product + '\\';
}

std::optional<RegistryKey> TLRegistry::ww_OpenRegistry(const CString& path)
{
    const RegistryKey key = RegistryKey::LocalMachine() / path;
    return key.Exists() ? std::optional(key) : std::nullopt;
}

bool TLRegistry::ww_CreateRegistry(const CString& path)
{
    if ((RegistryKey::LocalMachine() / path).Create() == RegStatus::Success)
        return true;
    MessageBox(LastErrorText(), "Error", Icon::Information);
    return false;
}

bool TLRegistry::Open(const CString& section, bool create)
{
    const CString path = m_basePath + section;
    m_key = ww_OpenRegistry(path);
    if (!m_key && create && ww_CreateRegistry(path))
        m_key = ww_OpenRegistry(path);
    return m_key.has_value();
}

std::optional<CString> TLRegistry::ReadString(const CString& name) const
{
    const std::optional<CString> text = m_key ? m_key->GetString(name) : std::nullopt;
    return text && text->GetLength() <= kLongestString ? text : std::nullopt;
}

std::optional<int> TLRegistry::ReadDWord(const CString& name) const
{
    return m_key ? m_key->GetDWord(name) : std::nullopt;
}

std::optional<bool> TLRegistry::ReadBool(const CString& name) const
{
    const std::optional<int> number = ReadDWord(name);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<Bytes> TLRegistry::ReadBinary(const CString& name, std::size_t largestSize) const
{
    const std::optional<RegValue> value = m_key ? m_key->Get(name) : std::nullopt;
    if (!value || value->type != RegType::Binary || value->data.size() > largestSize)
        return std::nullopt;
    return value->data;
}

bool TLRegistry::Write(const CString& name, const RegValue& value) const
{
    return m_key && m_key->Set(name, value) == RegStatus::Success;
}

bool TLRegistry::IsExistingKeyAndValue(const CString& path, const CString& name)
{
    const std::optional<RegValue> value = (RegistryKey::LocalMachine() / path).Get(name);
    return value && value->data.size() <= kLongestString + 1;
}

bool TLRegistry::DeleteAllSubKeys(const CString& subKey) const
{
    const std::optional<RegistryKey> base = ww_OpenRegistry(m_basePath);
    if (base)
        (*base / subKey).DeleteTree();
    return base.has_value();
}

bool TLRegistry::RegisterShellFileTypes(const std::vector<std::string_view>& icons, const CString& typeId,
                                        const CString& typeName, const CString& extension)
{
    const std::optional<CString> program = ProgramFile();
    return program && RegisterDocumentType({*program, icons, typeId, typeName, extension});
}
