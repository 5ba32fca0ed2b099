#include "toolkit/text.h"

#include "platform/encoding.h"

namespace {

int SignOf(std::strong_ordering order)
{
    return std::is_gt(order) - std::is_lt(order);
}

} // namespace

const std::u16string& TLText::AsWide() const
{
    if (!m_wide)
        m_wide = WideFromText(*m_ansi);
    return *m_wide;
}

const CString& TLText::AsAnsi() const
{
    if (!m_ansi)
        m_ansi = TextFromWide(*m_wide);
    return *m_ansi;
}

int TLText::CompareA(const CString& text) const
{
    return SignOf(AsAnsi() <=> text);
}

int TLText::CompareW(std::u16string_view text) const
{
    return SignOf(AsWide() <=> text);
}
