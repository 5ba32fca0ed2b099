/*
 * Sends a screen command to the module that owns its number. Route turns the first three
 * characters of the command into a screen number and picks one of three modules by range; the
 * module then hands its table of handlers, the number of its first screen and its host to
 * DispatchTo. The bounds and the order of the tables have to agree, because a table holds no
 * screen numbers of its own.
 */
#include "app/screens/modules.h"

namespace {

// This constant and the next are the bounds for Route and also the numbers passed along with the
// second and third tables, so moving a screen between modules means changing the constant and both
// tables.
constexpr int kFirstOfModule2 = 290;
constexpr int kFirstOfModule3 = 560;

} // namespace

void CModule1::DispatchScreenCommand(const CString& command, const CString& argument)
{
    static constexpr std::array kHandlers{
        &CModule1::OnScreen0000, &CModule1::OnScreen0010, &CModule1::OnScreen0020, &CModule1::OnScreen0030,
        &CModule1::OnScreen0040, &CModule1::OnScreen0050, &CModule1::OnScreen0060, &CModule1::OnScreen0070,
        &CModule1::OnScreen0080, &CModule1::OnScreen0090, &CModule1::OnScreen0100, &CModule1::OnScreen0110,
        &CModule1::OnScreen0120, &CModule1::OnScreen0130, &CModule1::OnScreen0140, &CModule1::OnScreen0150,
        &CModule1::OnScreen0160, &CModule1::OnScreen0170, &CModule1::OnScreen0180, &CModule1::OnScreen0190,
        &CModule1::OnScreen0200, &CModule1::OnScreen0210, &CModule1::OnScreen0220, &CModule1::OnScreen0230,
        &CModule1::OnScreen0240, &CModule1::OnScreen0250, &CModule1::OnScreen0260, &CModule1::OnScreen0270,
        &CModule1::OnScreen0280,
    };
    DispatchTo(*this, kHandlers, 0, m_host, command, argument);
}

void CModule2::DispatchScreenCommand(const CString& command, const CString& argument)
{
    // Position stands for the screen number: the handlers follow in steps of ten without a gap, so
    // OnScreen0380 is at index (380 - 290) / 10 = 9.
    static constexpr std::array kHandlers{
        &CModule2::OnScreen0290, &CModule2::OnScreen0300, &CModule2::OnScreen0310, &CModule2::OnScreen0320,
        &CModule2::OnScreen0330, &CModule2::OnScreen0340, &CModule2::OnScreen0350, &CModule2::OnScreen0360,
        &CModule2::OnScreen0370, &CModule2::OnScreen0380, &CModule2::OnScreen0390, &CModule2::OnScreen0400,
        &CModule2::OnScreen0410, &CModule2::OnScreen0420, &CModule2::OnScreen0430, &CModule2::OnScreen0440,
        &CModule2::OnScreen0450, &CModule2::OnScreen0460, &CModule2::OnScreen0470, &CModule2::OnScreen0480,
        &CModule2::OnScreen0490, &CModule2::OnScreen0500, &CModule2::OnScreen0510, &CModule2::OnScreen0520,
        &CModule2::OnScreen0530, &CModule2::OnScreen0540, &CModule2::OnScreen0550,
    };
    DispatchTo(*this, kHandlers, kFirstOfModule2, m_host, command, argument);
}

void CModule3::DispatchScreenCommand(const CString& command, const CString& argument)
{
    static constexpr std::array kHandlers{
        &CModule3::OnScreen0560, &CModule3::OnScreen0570, &CModule3::OnScreen0580, &CModule3::OnScreen0590,
        &CModule3::OnScreen0600, &CModule3::OnScreen0610, &CModule3::OnScreen0620, &CModule3::OnScreen0630,
        &CModule3::OnScreen0640, &CModule3::OnScreen0650,
    };
    DispatchTo(*this, kHandlers, kFirstOfModule3, m_host, command, argument);
}

void ScreenModules::Route(const CString& command, const CString& argument)
{
    // Where the first three characters are 038 and ToInt yields 38, the number is 380: not below
    // 290, but below 560, so the second module gets the command.
    const int number = ToInt(command.Left(3)) * 10;
    if (number < kFirstOfModule2)
        m_first.DispatchScreenCommand(command, argument);
    else if (number < kFirstOfModule3)
        m_second.DispatchScreenCommand(command, argument);
    else
        m_third.DispatchScreenCommand(command, argument);
}
