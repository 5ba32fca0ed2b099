#pragma once

#include "toolkit/file.h"

// Reads the lines of a text file by number, through a window, so that a large file is never loaded whole.
// Lines start after any line end, but their text runs on to the next carriage return.
class TLTextFile {
public:
    bool Open(const CString& path);
    void Close();

    int GetLineCount() const { return static_cast<int>(m_lineStarts.size()) - 1; }
    // The line after the last reads as empty. Nothing for any other that is not there, or has 1,000 characters or more.
    std::optional<CString> GetLine(int line);
    // -1 for a line that is not there, or has 2,000 characters or more.
    int GetLineBytes(int line);
    // The first line that begins with the text.
    std::optional<int> FindText_OnLineStart(const CString& text);

private:
    void vUpdateLineInformation();
    std::optional<char> vGetOffsetByte(std::uint32_t offset);
    std::optional<CString> LineStart(int line, int mostCharacters);

    TLFile m_file;
    std::uint32_t m_size = 0;
    std::vector<std::uint32_t> m_lineStarts{0};
    Bytes m_window;
    std::uint32_t m_windowStart = 0;
};
