// The activity "My Photos": a picture on each of its pages.

#include "builder/image.h"
#include "platform/encoding.h"
#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "platform/prompts.h"
#include "remotefile/gen2/images/image_ex.h"
#include "wizard/slides/slide_table.h"

#include <algorithm>

using namespace R2Torv;

namespace {

constexpr CSize kScreen{kScreenWidth, kScreenHeight};
constexpr int kShortestPath = 2;

CString PictureVariable(int index)
{
    return Format("flob.ls_pic%d", index + 1);
}

// The middle of the picture, cut and scaled to fill the screen.
std::optional<Bytes> ConvertPicture(const CString& path)
{
    CImageEx source;
    if (!source.Load(path))
        return std::nullopt;
    CImageEx canvas(kScreen);
    source.StretchBlt(canvas, source.GetRectLockAspectRadio(kScreen));
    return canvas.Save(PictureFormat::Bmp);
}

bool ExportImage(const R2DKLImageEx& image, const CString& path)
{
    CImageEx picture(image.GetDimension());
    CDC dc(picture.Bitmap());
    image.Draw(dc, {0, 0});
    return picture.Save(path, PictureFormat::Jpeg);
}

void SetButtonPicture(const R2DKLPage& page, const Bytes& picture, const CString& path)
{
    const R2DKLButton present = page.GetButton(kButtonPicture);
    const R2DKLButton button = present ? present : page.AddButton(kButtonPicture);
    button.SetPosition(CRect::At({}, kScreen));
    button.GetBtnGraphic(0).DeleteImage();
    const R2DKLImage image = button.GetBtnGraphic(0).GetImage(true);
    image.SetBinaryData(ImageType::PictureFile, picture, 0, kScreen);

    // A picture that only moved to another place comes from its temporary copy.
    const CString name = TextFromUtf8(FileNameOf(path));
    image.SetFileName(name.Find(".temp") < 0 ? name : name.Left(name.Find(".temp")));
}

} // namespace

namespace CWSlideListB {

class Slide_0660 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        ShowPictures();
        Present();
    }

    void OnCommand() override
    {
        if (Control() == "cb_brow")
            BrowsePicture();
    }

    bool VetoLeave(Leaving leaving) override
    {
        if (leaving != Leaving::ToPrevious)
            ApplyPictures();
        return false;
    }

    bool OnNext() override
    {
        Config().SetListKind(ListKind::Activities);
        JumpToSlide(slide::kCustomise);
        if (const R2DKLDeviceEx slideshow = FindSlideshowDevice(File()))
            slideshow.SetProgrammedStatus(programming_status::kComplete);
        return true;
    }

private:
    // The movie shows files, so each picture of the setup gets a temporary one.
    void ShowPictures()
    {
        const R2DKLDeviceEx slideshow = FindSlideshowDevice(File());
        for (int index = 0; index < kLcdPageCount; ++index) {
            const R2DKLImage image =
                slideshow.GetLCDPageByIndex(index).GetButton(kButtonPicture).GetBtnGraphic(0).GetImage(false);
            const CString path =
                m_copies / (Utf8FromText(FileNameOf(image.GetFileName())) + Format(".temp%d", index + 1));
            // A picture that cannot be shown still counts as being there, and so is not deleted.
            if (image) {
                ExportImage(R2DKLImageEx(image), path);
                m_stored[index] = path;
                m_offered.push_back(path);
            }
            SetVariable(PictureVariable(index), m_stored[index]);
        }
        SetVariable("flob.ls_pict", "");
    }

    void BrowsePicture()
    {
        const auto path = ChooseFile({.filter = "Image files |*.jpg;*.png|", .parent = Processor().MainWindow()});
        if (!path)
            return;
        m_offered.push_back(*path);
        SetVariable("flob.ls_pict", WithSlashes(*path));
    }

    // A path that the movie has copied to another variable comes back as 8-bit text.
    CString GetVariablePath(const CString& name) const
    {
        const CString text = GetVariable(name);
        const auto offered = std::ranges::find(m_offered, TextFromUtf8(text), TextFromUtf8);
        return offered == m_offered.end() ? Utf8FromText(text) : *offered;
    }

    void ApplyPictures()
    {
        for (int index = 0; index < kLcdPageCount; ++index) {
            const CString path = GetVariablePath(PictureVariable(index));
            if (path.GetLength() < kShortestPath) {
                FindSlideshowDevice(File()).GetLCDPageByIndex(index).DeleteButton(kButtonPicture);
                m_stored[index].Empty();
            } else if (!EqualsNoCase(path, m_stored[index])) {
                StorePicture(index, path);
            }
        }
        if (std::ranges::all_of(m_stored, &CString::IsEmpty))
            Processor().DeleteDevice(FindSlideshowDevice(File()));
    }

    void StorePicture(int index, const CString& path)
    {
        const auto picture = ConvertPicture(path);
        const R2DKLDeviceEx slideshow = picture ? Slideshow() : R2DKLDeviceEx();
        // Each picture has a page of its own, however many the activity was made with.
        while (slideshow && slideshow.GetCount(false, true) <= index && slideshow.AddPage())
            continue;
        const R2DKLPage page = slideshow.GetLCDPageByIndex(index);
        if (!page)
            return;
        SetButtonPicture(page, *picture, path);
        m_stored[index] = path;
    }

    // Made when the first picture is stored. It switches no device, so there is nothing left to set up.
    R2DKLDeviceEx Slideshow() const
    {
        if (const R2DKLDeviceEx present = FindSlideshowDevice(File()))
            return present;
        const CWDevice activity = Processor().AddPhotosActivity();
        activity.SetAttrSlideshowDevice(true);
        activity.GetInputsMetadata().SetKnownInputMethod(true);
        activity.GetPowerMetadata().SetKnownPowerOnOffMethod(true);
        activity.SetProgrammedStatus(programming_status::kComplete);
        activity.SetDeviceIconFileName("General Use\\Countdown.png", true);
        return activity;
    }

    PrivateFolder m_copies;
    std::array<CString, kLcdPageCount> m_stored; // the file behind each picture of the setup
    CStringArray m_offered;                      // every path that the movie was given
};

} // namespace CWSlideListB

SlideEntries SlideshowSlides()
{
    return {EntryFor<CWSlideListB::Slide_0660>(slide::kSlideshow, slide::kTuneUp)};
}
