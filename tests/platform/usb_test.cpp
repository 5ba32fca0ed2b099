/*
 * Drives a simulated remote that a folder on disk stands for: text files put into learn/ act as
 * signals, config.bin is its configuration, and the folder's existence is the plug. The tests
 * speak to it with the packets a real remote would get, and read its state from the answers and
 * from the files it leaves. Learning is a cycle of BeginLearning followed by LearnedSignal
 * questions, and a download is begin, data, end. The fake clock moves time on, since a signal file
 * counts as complete only after it has stood still.
 */
#include "platform/files/path.h"
#include "platform/usb/bulk.h"
#include "support/recorders.h"
#include "support/test_data.h"

#include <cstdlib>
#include <filesystem>

using testing::ElementsAre;

namespace {

// Member order matters: learn and remote are both built from folder, so folder must stay first.
// The constructor body runs after all members are built, so the remote is made before its folder
// exists and has to look for it later.
class SimulatedRemoteTest : public testing::Test {
protected:
    SimulatedRemoteTest() { CreateFolder(folder.Path() + "remote"); }

    UsbPacket Ask(UsbMessage type, Bytes payload = {}) { return remote.Answer({type, std::move(payload)}); }
    // Asks for what it heard, and again once a file that it found has stood still long enough.
    UsbPacket Hear()
    {
        const UsbPacket first = Ask(UsbMessage::LearnedSignal);
        // Only a Done answer holding just the arriving marker is worth a second question. A
        // refusal or an empty answer is final, and asking again would replace it with another one.
        if (first.type != UsbMessage::Done || first.payload != Bytes{kSignalArriving})
            return first;
        // This wait must do for texts with and without a closing line end, because callers pass
        // both.
        clock.Sleep(SimulatedRemote::kStillWithoutLineEndMilliseconds);
        return Ask(UsbMessage::LearnedSignal);
    }

    PrivateFolder folder;
    CString learn = folder / "remote/learn/";
    SimulatedRemote remote{folder / "remote"};
    FakeClock clock;
};

} // namespace

TEST_F(SimulatedRemoteTest, ReadsBothFormsOfSignalFileAndTheCarrier)
{
    // What the remote hears from one signal file while it learns: nothing when the file holds no signal.
    const auto hear = [&](const char* text) -> std::optional<LearnedSignal> {
        // The same name serves each case, so this relies on the remote having taken away or
        // renamed the file of the case before.
        PutFile(learn + "signal.txt", text);
        Ask(UsbMessage::BeginLearning);
        const UsbPacket answer = Hear();
        // A refusal and an answer without a signal both come out as nullopt here, so the bad cases
        // below do not tell the two apart.
        return answer.type == UsbMessage::Done ? DecodeLearnedSignal(answer.payload) : std::nullopt;
    };
    // The durations alternate, beginning with a mark. Spaces before the first mark and after the
    // last are dropped, and neighbours of one kind are added up: "-3000 +600 +600 -600 -600 +1200"
    // loses its 3000 and becomes 1200, 1200, 1200. A space inside the signal is cut to 1000000, so
    // 2000000 is heard as 1000000. The carrier line may also follow the signal.
    struct Case {
        const char* text;
        std::uint32_t carrierHz;
        std::vector<std::uint32_t> durations;
    };
    // Without a carrier line, the signal is heard at the usual 38000 hertz.
    const Case kCases[] = {
        {"+9000 -4500 +560 -560 +560\n", 38000, {9000, 4500, 560, 560, 560}},
        {"carrier 36000\r\npulse 9000\nspace 4500\npulse 560\nspace 40000\n", 36000, {9000, 4500, 560}},
        {"# from the TV's remote\n-3000 +600 +600\t-600 -600 +1200 # held\n", 38000, {1200, 1200, 1200}},
        // A receiver's capture begins with the silence since it last heard anything, which may be long.
        {"space 16777215\npulse 9000\nspace 4500\npulse 560\nspace 16777215\n", 38000, {9000, 4500, 560}},
        {"-30000000 +9000 -2000000 +560\ncarrier 455000\n", 455000, {9000, 1000000, 560}},
        // The lowest carrier that a learned record holds.
        {"carrier 15879\n+560\n", 15879, {560}},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.text);
        const auto signal = hear(test.text);
        ASSERT_TRUE(signal);
        EXPECT_EQ(signal->carrierHz, test.carrierHz);
        EXPECT_EQ(signal->durations, test.durations);
    }
    // The limits differ by kind: a mark of 1000001 spoils the file, while a longer space was
    // merely shortened above. "space 100" is well formed but holds no mark, so no signal is left.
    for (const char* bad : {"", "# nothing\n", "+9000 4500", "pulse", "carrier 38k\n+100", "carrier 0\n+100", "+-5",
                            "+99999999999", "+1000001", "space 100\n", "pulse 10 20"})
        EXPECT_FALSE(hear(bad)) << bad;
}

TEST(SignalFile, TravelsAsCarrierCountAndMicroseconds)
{
    const Bytes packet = EncodeLearnedSignal({38000, {9000, 4500, 560}});
    // Numbers are little-endian: 38000 is 0x9470 and gives 70 94 00 00, the 16-bit count 3 gives
    // 03 00, and 9000 is 0x2328 and gives 28 23 00 00. That makes 4 + 2 + 3 * 4 = 18 bytes.
    EXPECT_EQ(packet, Hex("70940000 0300 28230000 94110000 30020000"));
    const auto back = DecodeLearnedSignal(packet);
    ASSERT_TRUE(back);
    EXPECT_THAT(back->durations, ElementsAre(9000, 4500, 560));
    EXPECT_FALSE(DecodeLearnedSignal(Slice(packet, 0, packet.size() - 1)));
    // The count promises 65535 durations and none follow, so the count has to be held against the
    // bytes present.
    EXPECT_FALSE(DecodeLearnedSignal(Hex("70940000 FFFF")));
}

TEST_F(SimulatedRemoteTest, HearsTheSignalFilesInNameOrderWhileItLearns)
{
    PutFile(learn + "b.txt", "+2000 -1000 +2000");
    PutFile(learn + "A.txt", "+1000 -500 +1000");
    PutFile(learn + "c.txt", "nonsense");
    // Files are already waiting, yet without BeginLearning the question itself is refused.
    EXPECT_EQ(Ask(UsbMessage::LearnedSignal).type, UsbMessage::Refused);

    EXPECT_EQ(Ask(UsbMessage::BeginLearning).type, UsbMessage::Done);
    const UsbPacket first = Hear();
    ASSERT_EQ(first.type, UsbMessage::Done);
    EXPECT_THAT(DecodeLearnedSignal(first.payload)->durations, ElementsAre(1000, 500, 1000));
    // Hearing a signal uses its file up. Otherwise the next round would meet A.txt again and never
    // reach b.txt.
    EXPECT_FALSE(FileExists(learn + "A.txt"));
    // Once heard, it listens no more until told again.
    EXPECT_EQ(Ask(UsbMessage::LearnedSignal).type, UsbMessage::Refused);

    Ask(UsbMessage::BeginLearning);
    EXPECT_THAT(DecodeLearnedSignal(Hear().payload)->durations, ElementsAre(2000, 1000, 2000));
    Ask(UsbMessage::BeginLearning);
    const UsbPacket refused = Hear();
    EXPECT_EQ(refused.type, UsbMessage::Refused);
    EXPECT_EQ(AsText(refused.payload), "The remote could not learn from learn/c.txt: line 1 holds \"nonsense\" where a "
                                       "mark such as +560 (in microseconds up to 1000000) or a space such as -560 "
                                       "belongs. The file was put aside as learn/c.txt.refused.");
    EXPECT_FALSE(FileExists(learn + "c.txt"));
    EXPECT_EQ(FileText(learn + "c.txt.refused"), "nonsense");
    // Each text is well formed but has a number out of range. The refusal quotes the number as the
    // file writes it, so "+0" keeps its sign, and names the line it stands on.
    struct Empty {
        const char* name;
        const char* text;
        const char* problem;
    };
    for (const Empty& empty :
         {Empty{"d", "+0 -0 +0\n", "line 1 holds \"+0\", a mark of no length"},
          Empty{"e", "pulse 560\nspace 0\n", "line 2 holds \"0\", a space of no length"},
          Empty{"f", "carrier 0\npulse 560\n", "line 1 holds \"0\" where a carrier of 15879 to 500000 hertz belongs"},
          Empty{"g", "pulse 560\ncarrier 15878\n",
                "line 2 holds \"15878\" where a carrier of 15879 to 500000 hertz belongs"}}) {
        PutFile(learn + empty.name + ".txt", empty.text);
        Ask(UsbMessage::BeginLearning);
        EXPECT_EQ(AsText(Hear().payload), Format("The remote could not learn from learn/%s.txt: %s. The file was put "
                                                 "aside as learn/%s.txt.refused.",
                                                 empty.name, empty.problem, empty.name));
    }
    // The refused files still lie in learn/, but under names ending in .refused, and are not tried
    // again. With nothing left to hear the answer is Done with an empty payload, which differs
    // from both a refusal and the arriving marker.
    Ask(UsbMessage::BeginLearning);
    const UsbPacket nothing = Hear();
    EXPECT_EQ(nothing.type, UsbMessage::Done);
    EXPECT_TRUE(nothing.payload.empty());
}

TEST_F(SimulatedRemoteTest, ASignalBelongsToTheListeningDuringWhichItsFileAppeared)
{
    Ask(UsbMessage::BeginLearning);
    PutFile(learn + "slow.txt", "carrier 38000\n+9000 -4500");
    EXPECT_EQ(Ask(UsbMessage::LearnedSignal).payload, Bytes{kSignalArriving});
    // The first text has no line end and is longer still than nothing at all, but the rewrite
    // below changes the file, so the wait for stillness starts over.
    clock.Sleep(1000);
    PutFile(learn + "slow.txt", "carrier 38000\n+9000 -4500 +560\n");
    EXPECT_EQ(Ask(UsbMessage::LearnedSignal).payload, Bytes{kSignalArriving});
    // Told to listen again while the file still grows.
    Ask(UsbMessage::BeginLearning);
    EXPECT_EQ(Ask(UsbMessage::LearnedSignal).payload, Bytes{kSignalArriving});
    // The text now ends its line, so the shorter wait is enough. The file is complete and readable
    // by now, and is refused only because it was first seen in the earlier listening.
    clock.Sleep(SimulatedRemote::kStillMilliseconds);
    const UsbPacket refused = Ask(UsbMessage::LearnedSignal);
    EXPECT_EQ(refused.type, UsbMessage::Refused);
    EXPECT_EQ(AsText(refused.payload), "The remote could not learn from learn/slow.txt: it was still coming in when "
                                       "the remote began to listen anew, for what may be another button. The file "
                                       "was put aside as learn/slow.txt.refused.");

    // A file of the same name and text, written anew, is another signal.
    Ask(UsbMessage::BeginLearning);
    PutFile(learn + "again.txt", "+1000 -500 +1000\n");
    EXPECT_THAT(DecodeLearnedSignal(Hear().payload)->durations, ElementsAre(1000, 500, 1000));
    Ask(UsbMessage::BeginLearning);
    // The first again.txt was used up when heard, so the remote must not recognise a signal by its
    // name and text, or a button pressed twice would be heard once.
    PutFile(learn + "again.txt", "+1000 -500 +1000\n");
    EXPECT_THAT(DecodeLearnedSignal(Hear().payload)->durations, ElementsAre(1000, 500, 1000));
}

TEST_F(SimulatedRemoteTest, KeepsItsConfigurationUnlessAllOfTheNextArrivesWithItsChecksum)
{
    PutFile(folder / "remote/config.bin", "former");
    const Bytes file = NoiseBytes(600);
    // Sends the 600 bytes as packets at offsets 0, 256 and 512, the last one of 88 bytes, leaving
    // out the one at dropAt. SIZE_MAX equals no offset, so then all are sent. The answers to the
    // data packets are not looked at; the answer to EndDownload decides.
    const auto download = [&](std::uint16_t checksum, std::size_t dropAt) {
        EXPECT_EQ(Ask(UsbMessage::BeginDownload, ByteWriter().U32(600).Data()).type, UsbMessage::Done);
        for (std::size_t offset = 0; offset < file.size(); offset += kDownloadPacketBytes)
            if (offset != dropAt)
                Ask(UsbMessage::DownloadData, ByteWriter()
                                                  .U32(offset)
                                                  .Append(Slice(file, offset, std::min<std::size_t>(256, 600 - offset)))
                                                  .Data());
        return Ask(UsbMessage::EndDownload, ByteWriter().U16(checksum).Data()).type;
    };
    EXPECT_EQ(download(DownloadChecksum(file) + 1, SIZE_MAX), UsbMessage::Refused);
    // The checksum is that of the whole file, so what is refused here is the gap left by the
    // second packet.
    EXPECT_EQ(download(DownloadChecksum(file), 256), UsbMessage::Refused);
    EXPECT_EQ(FileText(folder / "remote/config.bin"), "former");
    // More than a packet holds is refused too.
    Ask(UsbMessage::BeginDownload, ByteWriter().U32(600).Data());
    EXPECT_EQ(Ask(UsbMessage::DownloadData, ByteWriter().U32(0).Append(NoiseBytes(257)).Data()).type,
              UsbMessage::Refused);

    // The download begun just above was never ended. A new BeginDownload must discard it, as well
    // as what the two failed ones left behind.
    EXPECT_EQ(download(DownloadChecksum(file), SIZE_MAX), UsbMessage::Done);
    EXPECT_EQ(FileBytes(folder / "remote/config.bin"), file);
}

TEST_F(SimulatedRemoteTest, IsPluggedInWhileItsFolderExists)
{
    EXPECT_TRUE(remote.IsPluggedIn());
    std::filesystem::remove_all((folder / "remote").str());
    EXPECT_FALSE(remote.IsPluggedIn());
    EXPECT_FALSE(SimulatedRemote("").IsPluggedIn());

    // A CUsbBulk made without arguments may take its remote from the environment, so the variable
    // is cleared to keep the machine's own setting out of the test. It stays cleared for the rest
    // of the process.
    unsetenv("QZ_REMOTE");
    const CUsbBulk unplugged;
    EXPECT_FALSE(unplugged.IsConnected());
}
