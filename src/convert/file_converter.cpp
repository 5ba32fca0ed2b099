/*
 * Picks a reader for a path, has CFileConverterEx convert the document in memory, and writes the
 * result where an output path is given. The steps are chained so that the first failure ends the
 * work. Two further passes change a generation-1 file in place: one fits it to a QZ-300 before it
 * is saved, the other tidies what came from an .rcc file.
 */
#include "convert/file_converter.h"

#include "convert/editor_mapping.h"
#include "convert/rcc_file.h"
#include "convert/read_errors.h"
#include "irdb/ids.h"
#include "platform/files/path.h"
#include "remotefile/gen2/handles/file.h"

namespace {

constexpr int kConvertedFileId = 65;
constexpr int kQZ300ScreenButtons = 6;

void RebuildButton(const R1DKLButton& button, const R1DKLPage& hardButtons)
{
    const CString name = button.GetButtonName();
    const R1DKLActionList actions = button.GetBeforeActionList(false);
    // A button without a name leaves its code's caption as it was.
    if (!name.IsEmpty())
        actions.GetActionIRCodeAt(actions.FindAction(0, R1Torv::ActionType::IRCode)).SetCaptionName(name);

    const int id = button.GetButtonID();
    // Ids outside the range of physical keys stay on the screen. So does a key that the
    // hard-button page already has, which keeps its own version.
    if (id < db_button::kPowerOn || id > db_button::kEnter || hardButtons.IsExistingButton(id))
        return;
    // The screen's button goes only after the copy has succeeded, so a failed copy loses nothing.
    if (hardButtons.AddButton(id, name).CopyFrom(button))
        button.GetParentPage().DeleteButton(id);
}

} // namespace

bool CFileConverter::QZ6000_TO_Torv(const CString& path, R1DKLFile& target)
{
    RCCFile source;
    return ReadReportingDamage(path, [&] { return source.Open(path); }) && CFileConverterEx::FromRcc(source, target);
}

bool CFileConverter::MultiFormat_TO_Torv(const CString& path, R1DKLFile& target, bool rebuild)
{
    // Emptied before a reader is chosen, so an unsupported extension or a file that does not open
    // leaves an empty target, not the earlier content.
    target.DeleteAll();
    const CString extension = ExtensionOf(path).Upper();
    if (extension == ".QZF" || extension == ".QZA" || extension == ".QZT" || extension == ".QZG") {
        QZFile source;
        return source.FileOpen(path) && CFileConverterEx::FromEditor(source, target);
    }
    if (extension == ".DUZ") {
        R2DKLFile source;
        source.SetEditorInfoPreset(R2Torv::ProductModel::Converted);
        return source.ReadFile(path) && CFileConverterEx::FromGeneration2(source, target);
    }
    // The extension was put in upper case above, so ".rcc" matches as well.
    if (extension != ".RCC" || !QZ6000_TO_Torv(path, target))
        return false;
    if (rebuild)
        Torv_RebuildButtonsForKVCEditor_RCC(target);
    return true;
}

bool CFileConverter::Torv2QZF(const CString& path, QZFile& target)
{
    R1DKLFile source;
    return source.ReadFile(path) && CFileConverterEx::ToEditor(source, target);
}

bool CFileConverter::Torv2QZF(const CString& path, const CString& outputPath)
{
    QZFile document;
    // The document is opened again from the file just written, so success also means that the copy
    // could be read back.
    return Torv2QZF(path, document) && document.FileCopyToEx(outputPath, kConvertedFileId) &&
           document.FileOpen(outputPath);
}

bool CFileConverter::QZF2Torv(const QZFile& source, const CString& outputPath, Fit fit, bool rfTwoWay)
{
    R1DKLFile file;
    // The fitting works on the local file and comes before the save; the source document does not
    // change.
    return CFileConverterEx::FromEditor(source, file, rfTwoWay) && (fit != Fit::QZ300 || Torv_Convert2QZ300(file)) &&
           file.SaveToFile(outputPath);
}

bool CFileConverter::QZF2Torv(const CString& path, const CString& outputPath, Fit fit, bool rfTwoWay)
{
    QZFile source;
    return source.FileOpen(path) && QZF2Torv(source, outputPath, fit, rfTwoWay);
}

bool CFileConverter::Torv_Convert2QZ300(R1DKLFile& file)
{
    for (const R1DKLDevice& device : file.GetDevices()) {
        // Devices before this one have been trimmed by now, and stay so after the failure.
        if (!device.FindHardButtonPage())
            return false;
        for (const R1DKLPage& page : device.GetLCDPages()) {
            for (const R1DKLButton& button : page.GetButtons()) {
                // 2049 gives row 0 and 2054 row 5, the last one kept; 2055 gives 6 and is deleted,
                // as are the wide items from 2305 on. Ids below 2049 give a negative row and are
                // left alone.
                const int row = button.GetButtonID() - editor_mapping::kFirstScreenItem;
                if (row >= kQZ300ScreenButtons)
                    page.DeleteButton(button.GetButtonID());
                else if (row >= 0)
                    button.SetScreenPos(0, row);
            }
        }
    }
    return true;
}

void CFileConverter::Torv_RebuildButtonsForKVCEditor_RCC(R1DKLFile& file)
{
    for (const R1DKLDevice& device : file.GetDevices()) {
        for (const R1DKLPage& page : device.GetLCDPages()) {
            for (const R1DKLButton& button : page.GetButtons())
                RebuildButton(button, device.FindHardButtonPage());
        }
    }
}

CString R1DKLMultiFormat::GetOpenFileDialogFilter()
{
    // Labels and patterns alternate between bars, and a double bar ends the list, as the Windows
    // file dialog of MFC expects.
    return "All Supported Files (*.qzf;*.qza;*.qzt;*.qzg;*.rcc;*.duz)|*.qzf;*.qza;*.qzt;*.qzg;*.rcc;*.duz|"
           "QZ100-150 Files (*.qzf)|*.qzf|"
           "QZ-300 Files (*.qzg)|*.qzg|"
           "QZ-350 Files (*.qza)|*.qza|"
           "QZ-6000 Files (*.rcc)|*.rcc|"
           "Wizard Files (*.duz)|*.duz|"
           "TQ-4000 Files (*.qzt)|*.qzt|"
           "All Files (*.*)|*.*||";
}
