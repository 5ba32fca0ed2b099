#include "platform/files/path.h"
#include "remotefile/gen2/handles/device.h"
#include "remotefile/gen2/handles/file.h"
#include "support/input.h"
#include "support/recorders.h"
#include "support/test_data.h"
#include "wizard/dialogs/device_choice.h"

namespace {

class ImportDevice : public testing::Test {
protected:
    ImportDevice()
    {
        R2DKLFile other;
        other.AddDevice(R2Torv::kGroupDevices, "Player").SetRFInfo({1, 0, 0, 0});
        EXPECT_TRUE(other.SaveFile(sourcePath));
        target = setup.AddDevice(R2Torv::kGroupDevices, "DVD");
        target.SetRFInfo(kReceiver);
    }

    void Remember(const CString& path) const
    {
        wizard::TLRegistry settings;
        ASSERT_TRUE(settings.Open());
        ASSERT_TRUE(settings.WriteString("ImportDeviceFile", path));
    }

    CListBox& Devices(CDialog& dialog) const
    {
        return static_cast<CListBox&>(*dialog.GetDlgItem(CDlgImportDevice::kDeviceList));
    }

    static constexpr R2DKLDevice::RFInfo kReceiver{0, 1, 3, 7};
    const PrivateFolder folder;
    const CString sourcePath = folder / "Den.duz";
    RecordedPrompts prompts;
    R2DKLFile setup;
    R2DKLDevice target;
};

TEST_F(ImportDevice, AsksForAFileHalfASecondAfterOpeningWhenTheRememberedOneIsGone)
{
    for (const CString& remembered : {CString(), folder / "Gone.duz"}) {
        Remember(remembered);
        prompts.fileRequests.clear();
        CDlgImportDevice dialog(target);
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow();
        EXPECT_TRUE(prompts.fileRequests.empty());
        EXPECT_TRUE(PumpUntil([&] { return !prompts.fileRequests.empty(); }));
        EXPECT_EQ(prompts.fileRequests.at(0).filter, "Wizard Files (*.duz) |*.duz|");
        EXPECT_EQ(dialog.GetDlgItemText(CDlgImportDevice::kSourceLabel), "");
    }
}

TEST_F(ImportDevice, CopiesTheDeviceButKeepsTheTargetsNameAndReceiver)
{
    Remember(sourcePath);
    CDlgImportDevice dialog(target);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow();
    EXPECT_EQ(dialog.GetDlgItemText(CDlgImportDevice::kSourceLabel), "Den.duz");
    ASSERT_EQ(Devices(dialog).GetCount(), 1);
    EXPECT_TRUE(Devices(dialog).GetItemText(0).StartsWith("Player - "));

    // A file that does not load leaves what was shown.
    prompts.files = {folder / "Gone.duz"};
    ClickItem(dialog, CDlgImportDevice::kBrowseButton);
    EXPECT_EQ(dialog.GetDlgItemText(CDlgImportDevice::kSourceLabel), "Den.duz");
    EXPECT_EQ(Devices(dialog).GetCount(), 1);

    Devices(dialog).SetCurSel(0);
    dialog.EnableDlgItem(IDOK, true);
    ClickItem(dialog, IDOK);
    EXPECT_EQ(target.DeviceName(), "DVD");
    EXPECT_EQ(target.GetRFInfo(), kReceiver);
    EXPECT_EQ(dialog.SourcePath(), sourcePath);
    wizard::TLRegistry settings;
    ASSERT_TRUE(settings.Open());
    EXPECT_EQ(settings.ReadString("ImportDeviceFile"), sourcePath);
}

TEST(SelectDevice, AnswersTheChosenDeviceOnly)
{
    R2DKLFile setup;
    setup.AddDevice(R2Torv::kGroupDevices, "TV");
    const R2DKLDevice player = setup.AddDevice(R2Torv::kGroupDevices, "DVD");
    CDlgSelectDevice dialog(setup);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow();
    auto& list = static_cast<CListBox&>(*dialog.GetDlgItem(CDlgSelectDevice::kDeviceList));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_TRUE(list.GetItemText(0).StartsWith("DVD - "));
    list.SetCurSel(0);
    dialog.EnableDlgItem(IDOK, true);
    ClickItem(dialog, IDOK);
    EXPECT_EQ(dialog.GetDevice(), player);
}

} // namespace
