#pragma once

// The real program on a simulated remote, driven by real clicks from the first screen to the learning screens.

#include "app/running_program.h"
#include "irdb/catalog/api.h"
#include "irdb/ids.h"
#include "irdb/signal/pulse_train.h"
#include "remotefile/gen2/handles.h"
#include "support/input.h"
#include "support/recorders.h"
#include "support/test_data.h"
#include "wizard/model/device.h"
#include "wizard/model/remote_file.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <set>

// The signal of a TV code set's key as a receiver records it, marks 100 microseconds long.
inline PulseTrain Received(int setupNumber, int key)
{
    const auto form = UDC_GetPtrApiRtl().UDGetButtonData(UDHandle{device_class::kTv, setupNumber}, key);
    PulseTrain train = PulseTrainOfCode(form.value()).value();
    for (std::size_t i = 0; i < train.durations.size(); ++i)
        train.durations[i] += i % 2 == 0 ? 100 : -100;
    return train;
}

// The same as a learn file of `pulse` and `space` lines.
inline CString SignalFile(int setupNumber, int key)
{
    const PulseTrain train = Received(setupNumber, key);
    CString text = Format("carrier %d\n", train.carrierHz);
    for (std::size_t i = 0; i < train.durations.size(); ++i)
        text += Format(i % 2 == 0 ? "pulse %d\n" : "space %d\n", train.durations[i]);
    return text;
}

class TeachingRoad : public testing::Test {
protected:
    TeachingRoad()
    {
        setenv("QZ_REMOTE", remote.c_str(), 1);
        CreateFolder(remote);
        program.emplace();
        EXPECT_TRUE(UDC_GetPtrApiRtl().IsLoaded() || UDC_InitLib());
    }
    ~TeachingRoad() override { unsetenv("QZ_REMOTE"); }

    const MovieUser& User() const { return program->user; }
    CWizardYKF34& Wizard() { return program->dialog.Wizard(); }

    void On(const char* title, std::initializer_list<const char*> items)
    {
        User().TakePicture(title);
        program->On(title, items);
    }

    // From the first screen to the TV's brand.
    void NameTheTv()
    {
        On("Set up your remote", {"Next"});
        User().Type("TV");
        User().Press(Key::kEnter);
        User().Press(Key::kEnter);
        On("What kind of device is each?", {"Next"});
        On("Which devices have inputs to switch?", {"Next"});
    }

    // From the first screen to the code search of a ZENITH TV whose model the database does not know.
    void FindTheCodesOfAnUnknownModel()
    {
        NameTheTv();
        On("What brand is your TV?", {"ZENITH", "Next"});
        On("What model is your TV?", {});
        User().Type("Z-27");
        User().Click("Next");
        User().TakePicture("model not found");
        ASSERT_TRUE(User().Sees("Z-27"));
        User().Click("Enter");
        On("How shall the remote learn your TV?", {"Find its codes", "Next"});
    }

    // From the first screen to trying the buttons of a SAMSUNG TV on the remote.
    void TryTheButtons()
    {
        NameTheTv();
        On("What brand is your TV?", {"SAMSUNG", "Next"});
        On("What model is your TV?", {"LN40C530", "Next"});
        On("Test your TV now?", {"Test now", "Next"});
    }

    // From the first screen to the teaching screen of a SAMSUNG TV on which the keys `first` and `second` were marked,
    // in that order.
    void TeachTheMarkedKeys(const char* first, const char* second, const char* third = nullptr)
    {
        TryTheButtons();
        if (third)
            On("Try the buttons of your TV", {"Mark a button that did not work", first, second, third, "Next"});
        else
            On("Try the buttons of your TV", {"Mark a button that did not work", first, second, "Next"});
        On("Teach the remote your TV's buttons", {});
    }

    // The keys of the pictured remote that show a cross, by number. Each cross lies on its own key and on no other,
    // so that the screen cannot be read to cross another.
    std::set<int> Crossed() const
    {
        const std::vector<MovieUser::Placed> keys = User().Placements("key ");
        std::set<int> crossed;
        for (const MovieUser::Placed& cross : User().Placements("bad mark")) {
            crossed.insert(ToInt(cross.holder.Mid(4).str()));
            for (const MovieUser::Placed& key : keys)
                EXPECT_EQ(key.rect.Intersected(cross.rect).IsRectEmpty(), key.name != cross.holder)
                    << "the cross of " << cross.holder.str() << " and " << key.name.str();
        }
        return crossed;
    }

    void Point(const CString& name, const CString& signal) const { PutFile(remote + "learn/" + name, signal); }

    // A script writes the signal into learn/ as a slow writer would: a line of `perLine` durations every `pause`
    // seconds, while the test goes on.
    void PointSlowly(const CString& name, const PulseTrain& signal, std::size_t perLine, const char* pause) const
    {
        CString lines = Format("mkdir -p \"$1/learn\"\nf=\"$1/learn/%s\"\nprintf 'carrier %d\\n' > \"$f\"\n",
                               name.c_str(), signal.carrierHz);
        for (std::size_t i = 0; i < signal.durations.size(); ++i) {
            if (i % perLine == 0)
                lines += Format("sleep %s\nprintf '%%s\\n' '", pause);
            lines += Format(i % 2 == 0 ? "+%d " : "-%d ", signal.durations[i]);
            if (i % perLine == perLine - 1 || i + 1 == signal.durations.size())
                lines += "' >> \"$f\"\n";
        }
        const CString script = folder / (name + ".sh");
        PutFile(script, lines);
        ASSERT_EQ(std::system(Format("sh '%s' '%s' &", script.c_str(), remote.c_str()).c_str()), 0);
    }

    // The learned codes in sent.log, from the last line back.
    std::vector<PulseTrain> SentLearned() const
    {
        std::vector<PulseTrain> sent;
        const CStringArray lines = Split(FileText(remote + "sent.log").Trimmed(), '\n');
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if (line->Left(8) == "learned ")
                sent.push_back(PulseTrainOfLearned(Hex(line->Mid(line->ReverseFind(' ') + 1).str())).value());
        return sent;
    }

    // The code of the button of that key of the device being set up, empty when it has none.
    Bytes LearnedCode(int key)
    {
        const R2DKLActionList actions =
            CWDevice::Load(Wizard()).GetButtonByWizardButtonIndex(key, false).GetBeforeActionList(false);
        return actions.HasIRCode() ? ToBytes(actions.GetActionIRCodeAt(0).GetPtrData()) : Bytes{};
    }

    static bool PumpLongUntil(const std::function<bool()>& condition)
    {
        for (int round = 0; round < 3 && !condition(); ++round)
            PumpUntil(condition);
        return condition();
    }

    const PrivateFolder folder;
    const CString remote = folder / "remote/";
    RecordedPrompts prompts;
    std::optional<RunningProgram> program;
};
