#pragma once

#include "platform/cstring.h"

#include <optional>

class CWnd;
class QZFile;
class R2DKLFile;
class RCCFile;
class UBObjFile;
struct CXRBFile;

// Loads any file that the browser can show into the browse model.
class TUBFormatConverter {
public:
    // Nothing when the user cancels.
    static std::optional<CString> OpenFileDialog(CWnd* owner);
    // Picks the reader by the extension. A failure leaves the model, and every pointer into it, as it was.
    static bool Load(UBObjFile& model, const CString& path);

    // These fill an empty model.
    static void Convert(const QZFile& source, UBObjFile& model);
    static void Convert(R2DKLFile& source, UBObjFile& model);
    static void Convert(const RCCFile& source, UBObjFile& model);
    static void Convert(const CXRBFile& source, UBObjFile& model);
};
