#pragma once

#include "convert/conversions.h"

// Converts between the files of the maker's remotes, by way of the generation-1 ("Torv") file. The readers show their
// own messages; after a failure the target keeps what was converted so far.
class CFileConverter {
public:
    // The four editors' documents differ only in what their header says.
    static bool QZ150_TO_Torv(const QZFile& source, R1DKLFile& target)
    {
        return CFileConverterEx::FromEditor(source, target);
    }
    static bool QZ300_TO_Torv(const QZFile& source, R1DKLFile& target) { return QZ150_TO_Torv(source, target); }
    static bool QZ350_TO_Torv(const QZFile& source, R1DKLFile& target) { return QZ150_TO_Torv(source, target); }
    static bool TQ4000_TO_Torv(const QZFile& source, R1DKLFile& target) { return QZ150_TO_Torv(source, target); }
    static bool QZ6000_TO_Torv(const CString& path, R1DKLFile& target);
    // Picks the reader by the extension. `rebuild` tidies what comes from a QZ-6000 file.
    static bool MultiFormat_TO_Torv(const CString& path, R1DKLFile& target, bool rebuild);

    // From a generation-1 file, into a document or into a document's file.
    static bool QZ300_TO_QZF(R1DKLFile& source, QZFile& target) { return CFileConverterEx::ToEditor(source, target); }
    static bool Torv2QZF(const CString& path, QZFile& target);
    static bool TQ4000_TO_QZF(const CString& path, QZFile& target) { return Torv2QZF(path, target); }
    static bool QZ300_320_TO_QZF(const CString& path, QZFile& target) { return Torv2QZF(path, target); }
    static bool Torv2QZF(const CString& path, const CString& outputPath);
    static bool TQ4000_TO_QZF(const CString& path, const CString& outputPath) { return Torv2QZF(path, outputPath); }
    static bool QZ300_TO_QZF(const CString& path, const CString& outputPath) { return Torv2QZF(path, outputPath); }

    // From a document or a document's file, into a generation-1 file on disk.
    enum class Fit { TQ4000, QZ300 };
    static bool QZF2Torv(const QZFile& source, const CString& outputPath, Fit fit, bool rfTwoWay);
    static bool QZF2Torv(const CString& path, const CString& outputPath, Fit fit, bool rfTwoWay);
    static bool QZF_TO_TQ4000(const auto& source, const CString& outputPath)
    {
        return QZF2Torv(source, outputPath, Fit::TQ4000, false);
    }
    static bool QZF_TO_QZ300(const auto& source, const CString& outputPath)
    {
        return QZF2Torv(source, outputPath, Fit::QZ300, false);
    }
    static bool QZF_TO_QZ300_320(const auto& source, const CString& outputPath, bool rfTwoWay)
    {
        return QZF2Torv(source, outputPath, Fit::QZ300, rfTwoWay);
    }

    // Leaves each screen the six buttons that a QZ-300 has, in one column.
    static bool Torv_Convert2QZ300(R1DKLFile& file);
    // Names codes after their buttons, and moves physical keys from the screens to the hard-button page.
    static void Torv_RebuildButtonsForKVCEditor_RCC(R1DKLFile& file);
};

// Reads any supported file as a generation-1 file.
class R1DKLMultiFormat {
public:
    static bool ReadFile(R1DKLFile& target, const CString& path)
    {
        return CFileConverter::MultiFormat_TO_Torv(path, target, true);
    }
    static CString GetOpenFileDialogFilter();
};
