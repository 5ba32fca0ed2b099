#pragma once

#include "platform/ui/dialog.h"

// The plain control of a template's item, not yet created.
std::unique_ptr<CWnd> MakeControl(ControlKind kind);
