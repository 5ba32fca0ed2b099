#pragma once

#include "platform/prompts.h"

// The file state of a document: its path, whether it came from disk and whether it has changed since.
class TLFileInfo {
public:
    bool IsOpened() const { return m_opened; }
    void SetOpened(bool opened) { m_opened = opened; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    const CString& GetFilePathName() const { return m_path; }
    void SetFilePathName(const CString& path) { m_path = path; }
    // The whole path when its folder is no longer than "/" or "./".
    CString GetFileName() const;

    // The chosen file becomes the path; cancelling changes nothing.
    bool OpenFileDialog(const CString& defaultExtension, const CString& fileName, const CString& filter, CWnd* parent);
    bool SaveAsDialog(const CString& defaultExtension, const CString& fileName, const CString& filter, CWnd* parent);

private:
    bool Choose(const FileRequest& request);

    CString m_path;
    bool m_opened = false;
    bool m_modified = false;
};
