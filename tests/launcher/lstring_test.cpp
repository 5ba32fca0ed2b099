/*
 * Checks that LString formats numbers with a decimal point even while the process runs in a locale
 * that uses a comma.
 */
#include "launcher/lstring.h"
#include "platform/files/file_system.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

// Puts the process into a German numeric locale, compiled for the test, for as long as it lives.
class GermanNumbers {
public:
    GermanNumbers()
    {
        const CString command = "localedef -i de_DE -f UTF-8 '" + m_folder.Path() + "de_DE.UTF-8' >/dev/null 2>&1";
        if (m_folder.Path().IsEmpty() || std::system(command.c_str()) != 0)
            return;
        // The C library looks in LOCPATH when setlocale runs, so it has to be set first.
        setenv("LOCPATH", m_folder.Path().c_str(), 1);
        m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~GermanNumbers()
    {
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }

    bool Active() const { return m_active; }

private:
    PrivateFolder m_folder;
    bool m_active = false;
};

TEST(LString, FormatsNumbersInTheCLocaleWhateverTheUsersIs)
{
    const GermanNumbers german;
    if (!german.Active())
        GTEST_SKIP() << "no German locale can be made here";
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.1f", 2.5);
    // Proves that the comma is in effect; without it the check below would pass for any
    // implementation. Format returns the length, 9 for "2.5 of 10".
    ASSERT_STREQ(shown, "2,5");

    LString text;
    EXPECT_EQ(text.Format("%.1f of %d", 2.5, 10), 9);
    EXPECT_EQ(text.GetText(), "2.5 of 10");
}

} // namespace
