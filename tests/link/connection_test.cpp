/*
 * Sends files through the real connection to a folder that plays the remote, and checks what
 * arrives, what is reported and how a download is broken off. Deleting the folder unplugs the
 * remote, and creating it plugs it in again. The download runs on a worker thread that tells the
 * observer of its progress, while the test polls the same observer, which is why its members are
 * atomic. The outcome is fetched with TakeReports once the download is over.
 */
#include "link/connection.h"
#include "link/usb_functions.h"
#include "remotefile/gen2/handles.h"
#include "support/recorders.h"
#include "support/test_data.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Sees the download at once, and notes the progress that it is told.
class ProgressRecorder : public DownloadObserver {
public:
    bool ShowDownloadInProgress(std::stop_token) override { return shown = true; }
    void SetProgress(int percent) override
    {
        // An equal value is no step back: in a big file several packets in a row can come to the
        // same percentage.
        if (percent < last)
            backwards = true;
        last = percent;
        ++reports;
    }
    void RequestClose() override { closed = true; }
    // Returns at once, so the worker is not held up by a window that nobody would close.
    void WaitForClose(std::stop_token) override {}

    std::atomic<bool> shown = false;
    std::atomic<bool> closed = false;
    std::atomic<bool> backwards = false;
    std::atomic<int> last = 0;
    std::atomic<int> reports = 0;
};

class Connection : public testing::Test {
protected:
    Connection()
    {
        // The variable is set only while the connection is made, which is when the folder is taken
        // from it, and is removed so that later tests do not inherit it. The connection is an
        // optional so that it can be made after this line.
        setenv("QZ_REMOTE", remote.c_str(), 1);
        connection.emplace(observer);
        unsetenv("QZ_REMOTE");
        CreateFolder(remote);
        const R2DKLDevice device = file.AddDevice(R2Torv::kGroupDevices, "TV", 1);
        device.AddPage(R2Torv::kHardButtonPage);
    }

    // Polls for up to 2000 * 2 ms, about four seconds, and returns an empty list if nothing came.
    // The closed flag stays set after a first download, so during a second one it is IsDownloading
    // and the empty list that keep this waiting.
    CStringArray WaitForReports()
    {
        for (int wait = 0; wait < 2000; ++wait) {
            if (!connection->IsDownloading() && observer.closed) {
                if (CStringArray reports = connection->TakeReports(); !reports.empty())
                    return reports;
            }
            std::this_thread::sleep_for(2ms);
        }
        return {};
    }

    const PrivateFolder folder;
    const CString remote = folder / "remote/";
    RecordedPrompts prompts;
    ProgressRecorder observer;
    R2DKLFile file;
    // Declared last, so that it is destroyed first: its worker may still be using the observer.
    std::optional<CRCConnection> connection;
};

} // namespace

TEST_F(Connection, DownloadsACopyInPacketsAndReportsItsProgress)
{
    ASSERT_TRUE(connection->StartDownload(file, {}));
    // The worker has its own copy.
    file.DeleteAll();
    EXPECT_THAT(WaitForReports(), ElementsAre("Your setup is on the remote now. You can unplug it and try it out."));
    R2DKLFile received;
    ASSERT_TRUE(received.ReadFromMemory(FileBytes(remote + "config.bin")));
    EXPECT_EQ(received.GetDevice(1).DeviceName(), "TV");
    EXPECT_EQ(observer.last, 100);
    // One report for each packet of 256 bytes, with the last one possibly shorter: 600 bytes would
    // make (600 + 255) / 256 = 3.
    EXPECT_EQ(observer.reports, static_cast<int>((FileBytes(remote + "config.bin").size() + 255) / 256));
    EXPECT_FALSE(observer.backwards);
    EXPECT_THAT(prompts.Texts(), IsEmpty());
}

TEST_F(Connection, AnUnpluggedRemoteKeepsItsFormerSetupAndSaysWhy)
{
    std::filesystem::remove_all(remote.str());
    // Starting succeeds even without the remote; the failure comes later, as a report. The same
    // connection is then used again, so a failed download must not leave it unusable.
    ASSERT_TRUE(connection->StartTestDownload(file, {}));
    const CStringArray reports = WaitForReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "The download was interrupted, and the remote keeps its former setup.\n"
                          "Check the cable and send again.");

    CreateFolder(remote);
    ASSERT_TRUE(connection->StartTestDownload(file, {}));
    EXPECT_THAT(WaitForReports(),
                ElementsAre("The test is on the remote now. Take it to the device and try the buttons."));
}

TEST_F(Connection, EndsPromptlyInTheMiddleOfADownload)
{
    // Big enough to take a while: each packet is a frame of the bus.
    const R2DKLDevice device = file.GetDevice(1);
    // 40 pages of six buttons with 160 bytes each come to 38,400 bytes of codes, or 150 packets.
    // The last argument runs from 0 to 239 and does not repeat.
    for (int page = 0; page < 40; ++page) {
        const R2DKLPage lcd = device.AddPage(R2Torv::kFirstLCDPage + page);
        for (int button = 0; button < 6; ++button)
            lcd.AddButton(R2Torv::kFirstSoftButton + button, "Key")
                .GetBeforeActionList(true)
                .AddActionDefaultIRCode_Learned160(NoiseBytes(160, page * 6 + button));
    }
    ASSERT_TRUE(connection->StartDownload(file, {}));
    // Waits for the first packet, so that the download is really under way when it is broken off.
    // The second condition ends the loop if the download is over without a report.
    while (observer.reports == 0 && connection->IsDownloading())
        std::this_thread::sleep_for(1ms);
    const auto started = std::chrono::steady_clock::now();
    // Destroying the connection has to stop the worker and wait for it. A last value below 100
    // shows that the download was cut short, and the remote must not be left with part of a file.
    connection.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    EXPECT_LT(observer.last, 100);
    EXPECT_FALSE(FileExists(remote + "config.bin"));
}

TEST_F(Connection, SendsSettingsAndCodesAsTypedPackets)
{
    RemoteSettings settings;
    settings.brightness = 70;
    EXPECT_TRUE(connection->SendRemoteSettings(settings));
    // The brightness of 70 is the byte 46, in hexadecimal.
    EXPECT_EQ(FileBytes(remote + "settings.bin"), Hex("1E 01 05 01 46 03 00 14"));

    std::filesystem::remove_all(remote.str());
    EXPECT_FALSE(connection->IsUsbConnected());
    EXPECT_FALSE(connection->SendRemoteSettings(settings));
}
