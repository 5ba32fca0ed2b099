/*
 * Fills the dragged action and button look, cutting texts and refusing data that is too long.
 * Prepared and learned data share one buffer, so the later call's bytes replace the earlier ones,
 * and the flags tell how to read them.
 */
#include "browser/payload/drag_item.h"

#include "platform/bytes.h"
#include "remotefile/fields.h"

namespace {

constexpr int kLongestCaption = 127;
constexpr int kLongestDescription = 63;
constexpr int kLongestFontName = 15;

} // namespace

void CUBDragItemAction::SetEmpty()
{
    m_isDelay = m_isPrep = m_isPrepQZ350 = m_isLearned = false;
    m_repeatCount = -1;
    m_text.Empty();
}

void CUBDragItemAction::SetDelay(std::int64_t milliseconds)
{
    m_isDelay = true;
    m_delay = SaturatedCast<std::uint16_t>(milliseconds);
}

// Negative means that no count was set; 0 is a real count.
std::optional<int> CUBDragItemAction::GetRepeatCount() const
{
    return m_repeatCount >= 0 ? std::optional<int>(m_repeatCount) : std::nullopt;
}

void CUBDragItemAction::SetPrepDescription(int classId, int setupNumber)
{
    m_description = {static_cast<std::int16_t>(classId), static_cast<std::int16_t>(setupNumber)};
}

// The size is checked before anything changes, so a refused call keeps the old data and kind. 264
// bytes still pass, 265 do not.
bool CUBDragItemAction::SetPrepData(ByteView data, bool prep, bool prepQZ350)
{
    if (data.size() > kLongestData)
        return false;
    m_data = ToBytes(data);
    m_isPrep = prep;
    m_isPrepQZ350 = prepQZ350;
    m_isDelay = m_isLearned = false;
    return true;
}

// The prepared flags stay, so an action can be both prepared and learned. To have both, call this
// after SetPrepData, which clears the learned flag.
bool CUBDragItemAction::SetLearnedData(ByteView data)
{
    if (data.size() > kLongestData)
        return false;
    m_data = ToBytes(data);
    m_isLearned = true;
    return true;
}

void CUBDragItemButton::SetText(const CString& caption)
{
    m_caption = caption.Left(kLongestCaption);
}

void CUBDragItemButton::SetText(const CString& caption, const CString& fontName, int fontHeight, COLORREF color)
{
    SetText(caption);
    m_fontName = fontName.Left(kLongestFontName);
    m_fontHeight = fontHeight;
    m_textColor = color;
}

void CUBDragItemButton::SetTextDescription(const CString& description)
{
    m_description = description.Left(kLongestDescription);
}
