#include "toolkit/file_info.h"

#include "platform/files/path.h"

CString TLFileInfo::GetFileName() const
{
    return FindLastSeparator(m_path) > 1 ? FileNameOf(m_path) : m_path;
}

bool TLFileInfo::OpenFileDialog(const CString& defaultExtension, const CString& fileName, const CString& filter,
                                CWnd* parent)
{
    return Choose({FileRequest::Purpose::Open, defaultExtension, fileName, filter, false, parent});
}

bool TLFileInfo::SaveAsDialog(const CString& defaultExtension, const CString& fileName, const CString& filter,
                              CWnd* parent)
{
    return Choose({FileRequest::Purpose::Save, defaultExtension, fileName, filter, true, parent});
}

bool TLFileInfo::Choose(const FileRequest& request)
{
    const auto path = ChooseFile(request);
    if (path)
        m_path = *path;
    return path.has_value();
}
