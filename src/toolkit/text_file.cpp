#include "toolkit/text_file.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kWindowBytes = 65000;
constexpr int kTooLongToRead = 1000;
constexpr int kTooLongToMeasure = 2000;

} // namespace

bool TLTextFile::Open(const CString& path)
{
    Close();
    if (!m_file.Open(path, TLFile::kRead))
        return false;
    m_size = TLFile::GetFileSize32(path);
    vUpdateLineInformation();
    return true;
}

void TLTextFile::Close()
{
    m_file.Close();
    m_size = 0;
    m_lineStarts = {0};
    m_window.clear();
}

std::optional<CString> TLTextFile::GetLine(int line)
{
    const auto text = LineStart(line, kTooLongToRead);
    return text && text->GetLength() < kTooLongToRead ? text : std::nullopt;
}

int TLTextFile::GetLineBytes(int line)
{
    const auto text = LineStart(line, kTooLongToMeasure);
    return text && text->GetLength() < kTooLongToMeasure ? text->GetLength() : -1;
}

std::optional<int> TLTextFile::FindText_OnLineStart(const CString& text)
{
    for (int line = 0; line < GetLineCount(); ++line)
        if (LineStart(line, text.GetLength()) == text)
            return line;
    return std::nullopt;
}

std::optional<CString> TLTextFile::LineStart(int line, int mostCharacters)
{
    if (line < 0 || line > GetLineCount())
        return std::nullopt;
    CString text;
    for (std::uint32_t offset = m_lineStarts[line]; text.GetLength() < mostCharacters; ++offset) {
        const char character = vGetOffsetByte(offset).value_or('\r');
        if (character == '\r')
            break;
        text += character;
    }
    return text;
}

void TLTextFile::vUpdateLineInformation()
{
    std::uint32_t offset = 0;
    while (const auto character = vGetOffsetByte(offset)) {
        ++offset;
        if (character == '\r' && vGetOffsetByte(offset) == '\n')
            ++offset;
        if (character == '\r' || character == '\n' || offset == m_size)
            m_lineStarts.push_back(offset);
    }
}

std::optional<char> TLTextFile::vGetOffsetByte(std::uint32_t offset)
{
    if (offset >= m_size)
        return std::nullopt;
    if (offset < m_windowStart || offset - m_windowStart >= m_window.size()) {
        m_windowStart = offset - std::min(offset, kWindowBytes / 2);
        m_window.resize(std::min(kWindowBytes, m_size - m_windowStart));
        if (!m_file.Seek(m_windowStart) || !m_file.ReadExt(m_window)) {
            m_window.clear();
            return std::nullopt;
        }
    }
    return static_cast<char>(m_window[offset - m_windowStart]);
}
