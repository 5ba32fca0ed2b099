#pragma once

#include "platform/movie_variables.h"
#include "remotefile/gen2/handles.h"

// The name of the button that an alias runs, or the caption of an IR code; empty for other actions.
CString GetActionCaption(const R2DKLAction& action);

// Action lists as people read them, and the power and input steps within them.
class CWActionList {
public:
    struct Line {
        CString text;
        int index; // of the action in its list
    };

    // One line, free of "|"; empty for an action that has nothing to show.
    static CString GetActionText(const R2DKLAction& action);
    static std::vector<Line> GetActionTexts(const R2DKLActionList& list);
    static void SetFlashList(MovieVariables& movie, const std::vector<Line>& lines, std::string_view separator,
                             const CString& variable);
    static CStringArray GetFlashList(const MovieVariables& movie);
    // Each text takes the first action left that reads so, and the other listed actions are dropped. Actions that
    // were never listed keep their places, and a list never loses its last page jump.
    static void ReorderByTexts(const R2DKLActionList& list, const CStringArray& texts);
    // Makes the list the actions at these indexes, in this order.
    static void Rearrange(const R2DKLActionList& list, const std::vector<int>& order);

    // The first step that concerns the device's power, or its inputs; unbound when there is none.
    static R2DKLActionGeneric FindPowerMeta(const R2DKLActionList& list, int deviceId);
    static R2DKLActionGeneric FindInputMeta(const R2DKLActionList& list, int deviceId);
    static bool IsInputChange(int metaKind);
    static std::vector<int> GetPowerOnDeviceIDs(const R2DKLActionList& list);
    static void KeepCommonIDs(const std::vector<int>& first, std::vector<int>& second);
};
