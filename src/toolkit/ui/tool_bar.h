#pragma once

#include "platform/ui/controls/tool_bar_ctrl.h"

// A toolbar made from resources: its buttons and their pictures share one id, and each command's string,
// "status text\ntool tip", has the id of the command.
class TLToolBarCtrl : public CToolBarCtrl {
public:
    bool LoadToolBar(int toolBarId, int hotBitmapId);
    // False without a window.
    bool SetSizes(CSize button, CSize image);
    // Nothing when the command has no string.
    static std::optional<CString> SmOnToolTipText(int command);

protected:
    CString GetToolTipText(int command) const override { return SmOnToolTipText(command).value_or(""); }

private:
    bool SetButtons(const std::vector<int>& commands);
};
