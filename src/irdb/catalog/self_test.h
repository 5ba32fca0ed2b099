#pragma once

class CPlexaAPI;

// The self test of the database. It notes which test was asked for; none of its types has checks of its own.
class TTestDB {
public:
    void TestMain(const CPlexaAPI& /*api*/, int testType) { m_testType = testType; }
    int GetTestType() const { return m_testType; }

private:
    int m_testType = 0;
};
