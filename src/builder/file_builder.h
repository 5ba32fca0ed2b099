#pragma once

#include "builder/themes.h"
#include "platform/bytes.h"

class R2DKLFile;

namespace CWFileBuilder {

// Turns a setup into the file that the remote runs, in place: give it a copy. Nothing when the result does not fit
// the format.
std::optional<Bytes> Build(R2DKLFile& file, const MenuStyles& styles);

} // namespace CWFileBuilder
