/*
 * Turns a path into a browse model: the extension picks a row of a constant table, the row's
 * loader runs the reader of that format, and the finished model replaces the caller's only at the
 * end. Most formats share one template, where an overload of ReadInto hides how each reader names
 * its read call and a Convert overload does the translation. The .ccf reader builds a browse model
 * itself, so its result is moved over without a conversion. The file dialog only yields a path.
 */
#include "browser/import/format_converter.h"

#include "browser/import/ccf_file.h"
#include "convert/controller_file.h"
#include "convert/rcc_file.h"
#include "convert/read_errors.h"
#include "editordoc/file.h"
#include "platform/files/path.h"
#include "remotefile/gen2/handles/file.h"

namespace {

bool ReadInto(QZFile& source, const CString& path)
{
    return source.FileOpen(path);
}

bool ReadInto(R2DKLFile& source, const CString& path)
{
    // Set before ReadFile, so that the preset is in place while the file is read.
    source.SetEditorInfoPreset(R2Torv::ProductModel::Converted);
    return source.ReadFile(path);
}

bool ReadInto(RCCFile& source, const CString& path)
{
    return source.Open(path);
}

bool ReadInto(CXRBFile& source, const CString& path)
{
    return source.Load(path);
}

template <typename Source>
bool LoadThrough(UBObjFile& model, const CString& path)
{
    // The source dies on return while the model lives on, so Convert must not leave pointers into
    // it in the model.
    Source source;
    if (!ReadReportingDamage(path, [&] { return ReadInto(source, path); }))
        return false;
    TUBFormatConverter::Convert(source, model);
    return true;
}

bool LoadCcf(UBObjFile& model, const CString& path)
{
    // CFObjFile reports its own failures, so this load is not wrapped in ReadReportingDamage.
    CFObjFile source;
    if (!source.Load(path))
        return false;
    model.ReplaceWith(std::move(source.GetModel()));
    return true;
}

struct FileFormat {
    std::string_view extension;
    bool (*load)(UBObjFile&, const CString&);
    bool listsFirstGroupByDevice;
};

// Load compares exactly, so an extension here needs its dot and upper case: a path ending in
// ".qzf" finds ".QZF". A new format also needs its pattern in kFilter to show up in the dialog.
constexpr std::array kFormats{
    FileFormat{".QZF", LoadThrough<QZFile>, false},
    FileFormat{".QZD", LoadThrough<QZFile>, false},
    FileFormat{".QZA", LoadThrough<QZFile>, true},
    FileFormat{".QZT", LoadThrough<QZFile>, true},
    FileFormat{".QZG", LoadThrough<QZFile>, true},
    FileFormat{".DUZ", LoadThrough<R2DKLFile>, true},
    FileFormat{".RCC", LoadThrough<RCCFile>, false},
    FileFormat{".KVF", LoadThrough<CXRBFile>, false},
    FileFormat{".CCF", LoadCcf, false},
};

constexpr const char* kFilter = "All Supported Files (*.qzf;*.qza;*.qzt;*.qzg;*.rcc;*.duz;*.kvf;*.ccf;*.qzd)|"
                                "*.qzf;*.qza;*.qzt;*.qzg;*.rcc;*.kvf;*.ccf;*.qzd;*.duz|"
                                "QZ6000 Files (*.rcc)|*.rcc|"
                                "TQ4000 Files (*.qzt)|*.qzt|"
                                "QZ350 Files (*.qza)|*.qza|"
                                "QZ300 Files (*.qzg)|*.qzg|"
                                "Wizard Files (*.duz)|*.duz|"
                                "QZ100-150 Files (*.qzf;*.qzd)|*.qzf;*.qzd|"
                                "KVC Files (*.kvf)|*.kvf|"
                                "CCF Files (*.ccf)|*.ccf|"
                                "All Files (*.*)|*.*||";

} // namespace

std::optional<CString> TUBFormatConverter::OpenFileDialog(CWnd* owner)
{
    TLFileInfo info;
    return info.OpenFileDialog("*.*", {}, kFilter, owner) ? std::optional(info.GetFilePathName()) : std::nullopt;
}

bool TUBFormatConverter::Load(UBObjFile& model, const CString& path)
{
    const auto format = std::ranges::find(kFormats, ExtensionOf(path).Upper().str(), &FileFormat::extension);
    UBObjFile fresh;
    // The end of the table is ruled out before `format` is dereferenced.
    if (StemOf(path).IsEmpty() || format == kFormats.end() || !format->load(fresh, path))
        return false;
    // Set after the load, because LoadCcf replaces the contents of `fresh`.
    fresh.listsFirstGroupByDevice = format->listsFirstGroupByDevice;
    model.ReplaceWith(std::move(fresh));
    return true;
}
