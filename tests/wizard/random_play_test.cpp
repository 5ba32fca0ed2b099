// Plays random commands, values, ticks and plug events against the engine. QZ_RANDOM_STEPS and QZ_RANDOM_SEED ask for
// a longer or another run.

#include "platform/ui/dialog.h"
#include "platform/ui/qt/bridge.h"
#include "support/engine_driver.h"
#include "support/test_data.h"

#include <QTimer>

#include <filesystem>
#include <random>
#include <thread>

namespace {

// Pick draws evenly by position, so repeating a name raises its chance: cb_next stands here eight
// times and is drawn eight times as often as cb_main.
const CStringArray kControls = Split(
    "cb_next cb_next cb_next cb_next cb_next cb_next cb_next cb_next cb_prev cb_main cb_save cb_send cb_exit cb_mark "
    "cb_resi cb_arch cb_devi cb_acti cb_cust cb_tune cb_sett cb_crea cb_rbt1 cb_rbt2 lb_exit li_swit li_sele _select "
    "rb_sele cb_butn cb_star ls_buno ls_deln cb_pass cb_pass cb_fail cb_post cb_teon cb_teof cb_test cb_dele cb_addb "
    "cb_copy cb_past cb_addn cb_addd cb_brow cb_rfse lb_brow fl_comp OnChar ",
    ' ');
const CStringArray kAnswers = Split("cb_but1 cb_but1 cb_but2 cb_but3 cb_psex cb_next", ' ');
const CStringArray kVariables = Split(
    "rbtn rbtn rbtn rbt1 rbt2 chek bran mono bunm devi dlst dely left rigt text sour targ name fnam dvth acth work "
    "brig soff boff pic1 pic8",
    ' ');
// RowVariable adds the row to these prefixes, as in de00 or sl01.
const CStringArray kFamilies = Split("de de sl sl fl bu ba li in lf no po hi", ' ');
// Split at semicolons because the values themselves contain blanks and bars. Ordinary names stand
// beside numbers out of range, path-like text, stray bytes and whole edit commands.
const CStringArray kValues = Split(
    ";;1;1;1;2;2;3;4;5;7;10;0;23;24;50;56;91;96;97;-1;70000;99999999999;1e99;nan;TV;DVD;AVR;Sony;Samsung;KDL-40V2500;"
    "DVP-NS50P;LN40C530;POWER ON;MUTE;HDMI 1;Television;DVD Player;Red;TV\\TV;../..;a|b;|||;%s%n;\r;\xE9\xFF;de01;"
    "ADD 1|Watch|;ADD 2|Listen|;ADD -1|Favorites|;ADD 0||;ADD 513|x|;EDIT 257|Renamed|;EDIT 9;12-3",
    ';');

int Setting(const char* name, int usual)
{
    return std::getenv(name) ? ToInt(std::getenv(name)) : usual;
}

// Lets time pass a hundred times as fast.
class HurriedClock : public FakeClock {
public:
    void Sleep(int milliseconds) override
    {
        FakeClock::Sleep(milliseconds);
        // 500 ms become 5000 microseconds, a real pause of 5 ms, while the base class is told the
        // full 500.
        std::this_thread::sleep_for(std::chrono::microseconds(milliseconds * 10));
    }
};

// What the play got to, so that a run that never reaches the remote cannot pass unnoticed.
struct Reached {
    int ticksWhileDownloading = 0;
    int plugChanges = 0;
    int downloads = 0;
    int configurationsOpened = 0;
};

// Draws all its choices from one generator, so a seed repeats a play as long as the engine gives
// the same answers at the same moments.
class RandomUser {
public:
    // Odd seeds play one model and even seeds the other, so consecutive runs alternate between
    // them.
    explicit RandomUser(unsigned seed) : m_random(seed), m_user({seed % 2 ? "_QZ520_" : "_YK34_"})
    {
        m_user.wizard.Processor().SetFilePath(m_user.folder / "setup.duz");
    }

    void Step(Reached& reached)
    {
        const CRCConnection& connection = m_user.wizard.Processor().Connection();
        // Noted before the action so that a change can be seen afterwards. A download counts as
        // started only if none was running when the step began.
        const bool wasDownloading = connection.IsDownloading();
        // Without a box: 20 in 100 set a variable, 20 a row variable, 8 tick, 1 changes the plug,
        // 4 jump to a slide and 47 click. With a box open, rolls under 60 answer it and the rest
        // click. Rows are mostly 0 to 2, with one in five drawn from 0 to 99.
        const int roll = Below(100);
        if (m_user.Popup() && roll < 60)
            m_user.Send(Pick(kAnswers));
        else if (roll < 20)
            m_user.Set(Pick(kVariables), Value());
        else if (roll < 40)
            m_user.Set(RowVariable(Pick(kFamilies), Below(5) == 0 ? Below(100) : Below(3)), Value());
        else if (roll < 48) {
            reached.ticksWhileDownloading += wasDownloading;
            m_user.Tick();
        } else if (roll < 49)
            TogglePlug();
        else if (roll < 53)
            m_user.GoTo(Pick(CWSlideManager::SlideNumbers()));
        else
            Click(Pick(kControls));
        reached.downloads += !wasDownloading && connection.IsDownloading();
        const bool plugged = connection.IsUsbConnected();
        // The exchange stores the new state and returns the previous one, so a connection that
        // stays as it was adds nothing.
        reached.plugChanges += plugged != std::exchange(m_plugged, plugged);
    }

    // A download that is running needs the timer to end.
    void Finish()
    {
        while (m_user.wizard.Processor().Connection().IsDownloading()) {
            // Other boxes are closed on the way, but the download's own box is left open.
            if (m_user.Popup() && m_user.Popup() != slide::kDownloadPopup)
                m_user.Send("cb_psex");
            m_user.Tick();
            std::this_thread::yield();
        }
    }

    void ExpectSavedFileOpens(Reached& reached)
    {
        // Set again so that SaveFile writes the very file that is read next, whatever path the
        // play has left behind.
        m_user.wizard.Processor().SetFilePath(m_user.folder / "setup.duz");
        ASSERT_TRUE(m_user.wizard.SaveFile());
        EXPECT_TRUE(R2DKLFile().ReadFile(m_user.folder / "setup.duz"));
        // The file may be missing without fault: nothing was sent yet, or unplugging has removed
        // the folder.
        if (const CString sent = m_user.RemoteFolder() + "config.bin"; FileExists(sent)) {
            EXPECT_TRUE(R2DKLFile().ReadFile(sent));
            ++reached.configurationsOpened;
        }
    }

    EngineDriver& Driver() { return m_user; }

private:
    int Below(std::size_t limit) { return static_cast<int>(m_random() % limit); }

    // The list must not be empty, since Below takes the remainder by its size.
    template <typename T>
    T Pick(const std::vector<T>& choices)
    {
        return choices[Below(choices.size())];
    }

    // Often one of the entries that the movie was given.
    CString Value() { return Pick(Below(5) == 0 ? Split(m_user.Get("dlst"), '|') : kValues); }

    // A second download would spend seconds of real time waiting for the first.
    void Click(const CString& control)
    {
        if (control == "cb_send")
            Finish();
        m_user.Send(control, Value());
    }

    // Removing the folder unplugs the remote. With an error code passed in, a failed removal does
    // not throw.
    void TogglePlug()
    {
        std::error_code ignored;
        if (Below(4) == 0)
            std::filesystem::remove_all(m_user.RemoteFolder().str(), ignored);
        else
            m_user.PlugIn();
    }

    std::mt19937 m_random;
    EngineDriver m_user;
    bool m_plugged = false;
};

} // namespace

TEST(RandomPlay, NeverCrashesAndAlwaysSavesAFileThatOpens)
{
    constexpr int kStepsOfOneRun = 1000;
    constexpr int kStepsBetweenChecks = 100;
    const HurriedClock clock;
    EnsureQtApplication();
    QTimer dialogCloser;
    // A modal dialog would hold the play up for good. The timer fires inside the dialog's own
    // event loop and cancels it; with no dialog open the cast gives null.
    dialogCloser.callOnTimeout([] {
        if (auto* dialog = dynamic_cast<CDialog*>(CDialog::ActiveOwner()))
            dialog->EndDialog(IDCANCEL);
    });
    dialogCloser.start(1);

    Reached reached;
    unsigned seed = Setting("QZ_RANDOM_SEED", 1);
    // Runs are always whole: 3000 steps make three runs with seeds 1, 2 and 3, and 2500 would make
    // three as well. A failure ends the loop only after the current run.
    for (int left = Setting("QZ_RANDOM_STEPS", 3000); left > 0 && !HasFailure(); left -= kStepsOfOneRun, ++seed) {
        // Names the seed in a failure message, so QZ_RANDOM_SEED can start with that run.
        SCOPED_TRACE(seed);
        RandomUser user(seed);
        // Most slides do little without devices and an activity to work on.
        EngineDriver& start = user.Driver();
        start.Choose(1);
        start.Set("de00", "TV").Set("de01", "DVD").Next();
        start.Next();
        start.Next();
        // Each device passes through brand, model and the question about testing before the next
        // one's turn comes.
        for (const char* model : {"KDL-40V2500", "DVP-NS50P"}) {
            start.Set("bran", "Sony").Next();
            start.Set("mono", model).Next();
            start.Choose(1);
        }
        start.Send("cb_acti");
        start.Set("sl00", start.Get("de01")).Next();

        for (int step = 1; step <= kStepsOfOneRun; ++step) {
            user.Step(reached);
            if (step % kStepsBetweenChecks == 0)
                user.ExpectSavedFileOpens(reached);
        }
        // Lets a running download end before the user and its engine are destroyed.
        user.Finish();
    }
    std::printf("Ticks while downloading %d, plug changes %d, downloads %d, sent configurations opened %d\n",
                reached.ticksWhileDownloading, reached.plugChanges, reached.downloads, reached.configurationsOpened);
    // The counts are summed over all runs; with QZ_RANDOM_STEPS at 0 nothing is played and these
    // fail.
    EXPECT_GT(reached.ticksWhileDownloading, 0);
    EXPECT_GT(reached.plugChanges, 0);
    EXPECT_GT(reached.downloads, 0);
    EXPECT_GT(reached.configurationsOpened, 0);
}
