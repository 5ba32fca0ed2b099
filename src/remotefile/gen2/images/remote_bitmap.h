#pragma once

#include "platform/bytes.h"
#include "platform/ui/geometry.h"
#include "remotefile/gen2/ids.h"

class CDC;

// The remote's own pixel formats. Each is the width, the height and then the rows from the bottom up, in 16-bit words.
namespace remote_bitmap {

bool IsRemoteType(R2Torv::ImageType type);
CSize SizeOf(ByteView data);

// These take 5-6-5 pixels. Run words are told from colours by bit 5, so for them the lowest green bit must be clear.
Bytes RunLengthCoded(ByteView raw);
Bytes TwoLevelCoded(ByteView raw, bool allBlack);

// Draws as many pixels as the data hold.
void Draw(CDC& dc, CPoint at, R2Torv::ImageType type, ByteView data);

} // namespace remote_bitmap
