#pragma once

#include "remotefile/gen2/handles.h"

#include <functional>

// Lets the user try out a device's power and input metadata: live, or as a small file to download.
class CWActionMetadata {
public:
    // Plays a compiled list on the remote.
    using Player = std::function<bool(const R2DKLActionList&)>;

    // The next live test takes the device to be on its first input.
    static void RestartTest(const R2DKLMetadataInputs& inputs);
    // False for an index without a record.
    static bool TestMetadata(const R2DKLMetadataMgrComm& manager, int index, const Player& play);
    static bool TestPowerMetadata(const R2DKLMetadataPower& power, bool on, const Player& play);

    // These replace the test file's content by one device, with a button for each record.
    static bool BuildMetadataTestFile(R2DKLFile& test, const R2DKLMetadataMgrComm& manager);
    static bool BuildPowerTestFile(R2DKLFile& test, const R2DKLMetadataPower& power);
};
