#include "link/usb_functions.h"
#include "remotefile/gen2/handles.h"
#include "support/test_data.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Kills a process that writes one version after the other into the folder, at a different moment each time, and
// looks at what is left. Both versions must turn up, or nothing was written at all, and some kills must land inside
// a write, which leaves its half-written sibling behind.
void KillWhileWriting(const PrivateFolder& folder, const std::function<void(int version)>& write,
                      const std::function<int()>& versionOnDisk)
{
    write(0);
    std::array<int, 2> seen{};
    int halfWritten = 0;
    for (int round = 0; round < 40 || ((seen[1] == 0 || halfWritten == 0) && round < 400); ++round) {
        const pid_t writer = fork();
        if (writer == 0)
            for (int version = 1;; version = 1 - version)
                write(version);
        std::this_thread::sleep_for(std::chrono::microseconds(round * 700));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const int version = versionOnDisk();
        ASSERT_TRUE(version == 0 || version == 1) << "in round " << round;
        ++seen[version];
        const auto siblings = ListFolder(folder.Path(), "*.tmp");
        ASSERT_TRUE(siblings);
        for (const FolderEntry& sibling : *siblings) {
            ++halfWritten;
            ASSERT_TRUE(RemoveFile(folder / sibling.name));
        }
    }
    EXPECT_THAT(seen, testing::Each(testing::Gt(0)));
    EXPECT_GT(halfWritten, 0);
}

} // namespace

TEST(Killed, WhileSavingLeavesTheOldSetupOrTheNew)
{
    const PrivateFolder folder;
    const auto save = [&](int version) {
        R2DKLFile file;
        for (int device = 0; device <= version; ++device) {
            const R2DKLButton button = file.AddDevice(R2Torv::kGroupDevices, "TV").AddHardbuttonPage().AddButton();
            button.GetBtnGraphic(0).GetImage(true).SetBinaryData(R2Torv::ImageType::PictureFile, Bytes(500000, device),
                                                                 0, CSize{1, 1});
        }
        file.SaveFile(folder / "setup.duz");
    };
    KillWhileWriting(folder, save, [&] {
        R2DKLFile file;
        return file.ReadFile(folder / "setup.duz") ? file.GetCount(false) - 1 : -1;
    });
}

TEST(Killed, WhileDownloadingLeavesTheOldConfigurationOrTheNew)
{
    const PrivateFolder remote;
    setenv("QZ_REMOTE", remote.Path().c_str(), 1);
    CUsbFunctions usb;
    unsetenv("QZ_REMOTE");
    const std::array versions{NoiseBytes(1000, 1), NoiseBytes(1500, 2)};
    KillWhileWriting(
        remote, [&](int version) { usb.Download(versions[version], [](int) { return true; }); },
        [&] { return std::ranges::find(versions, FileBytes(remote / "config.bin")) - versions.begin(); });
}
