#pragma once

#include "platform/bytes.h"

class QZFile;
class R1DKLFile;
class R2DKLFile;
class RCCFile;

// The conversions between documents in memory. Each empties its target first; after a failure the target keeps what
// was converted so far.
class CFileConverterEx {
public:
    // `rfTwoWay` chooses which of a device's two emitter options is taken.
    static bool FromEditor(const QZFile& source, R1DKLFile& target, bool rfTwoWay = false);
    static bool ToEditor(R1DKLFile& source, QZFile& target);
    static bool FromRcc(const RCCFile& source, R1DKLFile& target);
    static bool FromGeneration2(R2DKLFile& source, R1DKLFile& target);
};

// Exactly `size` bytes: the code, cut or padded with zeros.
inline Bytes FittedCode(ByteView code, std::size_t size)
{
    Bytes fitted = ToBytes(code);
    fitted.resize(size);
    return fitted;
}
