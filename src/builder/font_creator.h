#pragma once

class R2DKLFile;

// Renders the remote's bitmap fonts from one of the system's.
class CRCFontCreator {
public:
    // Replaces the file's fonts by the three of `remote_font`.
    static bool CreateDKLFonts(R2DKLFile& file);
};
