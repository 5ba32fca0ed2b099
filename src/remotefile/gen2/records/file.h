#pragma once

#include "remotefile/gen2/records/artwork.h"
#include "remotefile/gen2/records/device.h"
#include "remotefile/gen2/records/file_header.h"
#include "remotefile/gen2/records/settings.h"

class CWizardConfig;

// The root of a configuration's records: the order of its sections, and the edits that reach across them.
class R2VZObjFile {
public:
    R2VZObjFile() { header.Reset(); }

    void Reset();
    bool Load(Bytes content);
    std::optional<Bytes> Save();
    std::optional<int> ApplyLearnedDB(const CString& path);

    // Refuses while a graphic shows the image.
    bool DeleteImage(int id);
    // With `visibleOnly`, a graphic that is hidden on the remote does not keep its image. Answers how many went.
    int DeleteUnreferencedImages(bool visibleOnly = false);
    // These answer how many references they changed.
    int MergeDuplicateImages();
    int MergeDuplicateIndicators();

    R2VZObjFileHeader header;
    R2VZObjDeviceList devices;
    R2VZObjBaseStationList baseStations;
    R2VZObjIndicatorList indicators;
    R2VZObjVariables variables;
    R2VZObjImageList images;
    R2VZObjFontList fonts;
    R2VZOemDeviceLookup deviceLookup;
    CWizardConfig* wizard = nullptr;
    bool isLoaded = false;
    CString pathName;

private:
    bool ReadSections(R2VZObjArchive& in);
    bool ReadWizardBlock(R2VZObjArchive& in);
    bool WriteSections(R2VZObjArchive& out);
    void RefreshImagePositions();
};
