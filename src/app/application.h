#pragma once

#include "platform/ui/application.h"

// The main program: it runs its one dialog, unless it is running already.
class CYKF34App : public CWinApp {
public:
    CYKF34App() : CWinApp("QZ-520 Setupmate") {}

protected:
    bool InitInstance() override;
    int ExitInstance() override { return m_exitCode; }

private:
    int m_exitCode = 0;
};
