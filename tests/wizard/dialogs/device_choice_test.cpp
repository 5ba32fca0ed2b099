/*
 * Checks two dialogs that pick a device: one copies a device from another setup file into a
 * target, the other just answers which device was chosen. The import fixture saves a small source
 * file in a private folder and keeps the target in a separate file in memory. Which source the
 * import dialog opens with is decided by a path in the settings, so a test has to store that path
 * before it creates the dialog.
 */
#include "platform/files/path.h"
#include "remotefile/gen2/handles/actions/action.h"
#include "remotefile/gen2/handles/actions/action_list.h"
#include "remotefile/gen2/handles/button.h"
#include "remotefile/gen2/handles/device.h"
#include "remotefile/gen2/handles/file.h"
#include "remotefile/gen2/handles/page.h"
#include "remotefile/gen2/handles/pictures/graphic.h"
#include "remotefile/gen2/handles/pictures/image.h"
#include "remotefile/gen2/handles/variables.h"
#include "support/input.h"
#include "support/recorders.h"
#include "support/test_data.h"
#include "wizard/dialogs/device_choice.h"

namespace {

class ImportDevice : public testing::Test {
protected:
    ImportDevice()
    {
        // A player with a picture on a button, a step that sets a variable, and one that works another device.
        R2DKLFile other;
        const R2DKLDevice tv = other.AddDevice(R2Torv::kGroupDevices, "TV");
        const R2DKLDevice player = other.AddDevice(R2Torv::kGroupDevices, "Player");
        // Differs from the target's kReceiver, so a receiver that is unchanged after the import
        // cannot be a coincidence.
        player.SetRFInfo({1, 0, 0, 0});
        player.AddHardbuttonPage();
        // The number 7 is how the test finds this button again in the target.
        const R2DKLButton button = player.AddPage().AddButton(7, "Eject");
        const R2DKLImage image = button.GetBtnGraphic(0).GetImage(true);
        image.SetBinaryData(R2Torv::ImageType::PictureFile, Hex("42 4D 01 02"), 0, CSize{2, 2});
        image.SetFileName("Eject.png");
        R2DKLVariables(other).AddVariable("Other", 1);
        const R2DKLActionList steps = button.GetBeforeActionList(true);
        steps.AddActionGeneric().SetAction_Variable("Mode", 3, true);
        // Refers to the TV by its ID in this file, which has no meaning in the target's file. The
        // import is expected to drop this step and keep the one before it.
        steps.AddActionGeneric().SetAction_Alias(tv.DeviceID(), 1, 2);
        // The source object ends with the constructor, so the tests can reach it only through the
        // saved file.
        EXPECT_TRUE(other.SaveFile(sourcePath));
        target = setup.AddDevice(R2Torv::kGroupDevices, "DVD");
        target.SetRFInfo(kReceiver);
    }

    // A failed ASSERT here returns from this helper only; the calling test records the failure and
    // runs on.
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
    // Built from the folder, so it has to be declared after it.
    const CString sourcePath = folder / "Den.duz";
    RecordedPrompts prompts;
    R2DKLFile setup;
    R2DKLDevice target;
};

TEST_F(ImportDevice, AsksForAFileHalfASecondAfterOpeningWhenTheRememberedOneIsGone)
{
    // Covers both ways to have no usable file: nothing remembered, and a path to a file that does
    // not exist.
    for (const CString& remembered : {CString(), folder / "Gone.duz"}) {
        Remember(remembered);
        // The recorder is shared by both rounds; a request left from the first would satisfy the
        // second.
        prompts.fileRequests.clear();
        CDlgImportDevice dialog(target);
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow();
        // The request must not come while the dialog is being opened. It arrives only once
        // messages are pumped.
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
    ASSERT_EQ(Devices(dialog).GetCount(), 2);
    // Sorted by their descriptions.
    EXPECT_TRUE(Devices(dialog).GetItemText(0).StartsWith("Player - "));
    EXPECT_TRUE(Devices(dialog).GetItemText(1).StartsWith("TV - "));

    // A file that does not load leaves what was shown.
    prompts.files = {folder / "Gone.duz"};
    ClickItem(dialog, CDlgImportDevice::kBrowseButton);
    EXPECT_EQ(dialog.GetDlgItemText(CDlgImportDevice::kSourceLabel), "Den.duz");
    EXPECT_EQ(Devices(dialog).GetCount(), 2);

    // Index 0 is the player although the TV was added first, because the list is sorted.
    Devices(dialog).SetCurSel(0);
    // The selection was made by code and not by a click, so OK is enabled by hand before it is
    // pressed.
    dialog.EnableDlgItem(IDOK, true);
    ClickItem(dialog, IDOK);
    EXPECT_EQ(target.DeviceName(), "DVD");
    EXPECT_EQ(target.GetRFInfo(), kReceiver);
    // One page is counted although the source had a hardbutton page as well; the first one must
    // hold button 7.
    ASSERT_EQ(target.GetPages(false).size(), 1u);
    const R2DKLButton button = target.GetPages(false).front().GetButton(7);
    ASSERT_TRUE(button);
    const R2DKLImage image = button.GetBtnGraphic(0).GetImage(false);
    ASSERT_TRUE(image);
    // The picture has to belong to the target's file, so its data was copied over and does not
    // hang on the source.
    EXPECT_EQ(image.GetPtrParentFile(), &setup);
    EXPECT_EQ(Bytes(image.GetPtrData().begin(), image.GetPtrData().end()), Hex("42 4D 01 02"));
    EXPECT_EQ(image.GetFileName(), "Eject.png");
    // The step that worked the other file's TV is gone.
    const R2DKLActionList steps = button.GetBeforeActionList(false);
    ASSERT_EQ(steps.GetCount(), 1);
    const auto variable = steps.GetActionGenericAt(0).GetAction_Variable();
    ASSERT_TRUE(variable);
    EXPECT_EQ(variable->name, "Mode");
    EXPECT_EQ(variable->value, 3);
    // The failed attempt with "Gone.duz" must not have replaced the path, neither in the dialog
    // nor in the settings.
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
    // The devices were added in the opposite order, so the test tells the sorted position from the
    // position in the file.
    EXPECT_TRUE(list.GetItemText(0).StartsWith("DVD - "));
    list.SetCurSel(0);
    dialog.EnableDlgItem(IDOK, true);
    ClickItem(dialog, IDOK);
    EXPECT_EQ(dialog.GetDevice(), player);
}

} // namespace
