/*
 * Codes and settings go out on the caller's thread, while downloads pass through a single job slot
 * to a worker thread that builds the file and sends it. Both threads use the same CUsbFunctions,
 * which does its own locking; the slot, the busy flag and the finished texts share the worker's
 * mutex. Outcomes are not returned to whoever started a download but gathered until TakeReports
 * fetches them.
 */
#include "link/connection.h"

#include "builder/file_builder.h"
#include "link/usb_functions.h"
#include "platform/prompts.h"
#include "platform/ui/drawing/font.h"
#include "remotefile/gen2/handles.h"

#include <condition_variable>
#include <thread>
#include <utility>

namespace {

// How long Submit waits for the worker to take a job: 4 seconds. A worker still occupied with an
// earlier download for that long makes the new one fail.
constexpr auto kPatience = std::chrono::milliseconds(20 * 200);
// Deeper than any real chain of aliases; a cycle ends here.
constexpr int kDeepestNesting = 8;

struct Job {
    std::unique_ptr<R2DKLFile> file;
    MenuStyles styles;
    const char* doneText;
};

// Plays action lists on the connected remote.
class Player {
public:
    Player(CUsbFunctions& usb, bool codesOnly) : m_usb(usb), m_codesOnly(codesOnly) {}

    // Stops at the first action that fails. Lists at depth 0 to 8 are played; a button whose alias
    // leads back to itself is therefore played nine times, then refused at depth 9, and that false
    // travels up through all the levels. An empty list succeeds.
    bool Play(const R2DKLActionList& list, int depth = 0) const
    {
        for (const R2DKLAction& action : list.GetActions())
            if (depth > kDeepestNesting || !Play(action, depth))
                return false;
        return true;
    }

private:
    bool Play(const R2DKLAction& action, int depth) const
    {
        using R2Torv::ActionType;
        const ActionType type = action.GetType();
        const R2DKLActionGeneric generic = action.GetGeneric();
        if (type == ActionType::IRCode)
            return m_usb.SendCode(action.GetIRCode());
        if (type == ActionType::Alias)
            return Play(generic.GetAliasButton().GetBeforeActionList(false), depth + 1);
        // Aliases have been followed by now, but switches, delays and variables count as done
        // without any effect, so codes inside a switch are not sent in this mode.
        if (m_codesOnly)
            return true;

        const R2DKLVariables variables = action.GetPtrParentFile()->GetVariables();
        if (type == ActionType::Switch) {
            // The value is looked up when the switch is reached, so a variable set by an earlier
            // action can decide which list plays.
            const R2DKLActionSwitch choice = action.GetSwitch();
            return Play(choice.GetActionList(variables.GetCurrentValue(choice.GetVariableName())), depth + 1);
        }
        if (type == ActionType::Delay)
            Clock::Get().Sleep(generic.GetDelayTime_Msec());
        if (const auto variable = generic.GetAction_Variable(); variable && type == ActionType::Variable)
            variables.SetCurrentValue(variable->name, variable->value);
        return true;
    }

    CUsbFunctions& m_usb;
    bool m_codesOnly;
};

} // namespace

class CRCConnection::Worker {
public:
    explicit Worker(DownloadObserver& observer) : m_observer(observer) {}

    // False when the worker is too busy to take the job, which is then withdrawn.
    bool Submit(R2DKLFile& file, const MenuStyles& styles, const char* doneText, const char* timeoutText)
    {
        auto copy = std::make_unique<R2DKLFile>();
        // Copied on the caller's thread, before the lock is taken, so that the worker never
        // touches the caller's file.
        if (!file.CopyTo(*copy)) {
            usb.AddError("The setup could not be prepared for the remote.");
            return false;
        }
        PrepareFontsForThreads();

        std::unique_lock lock(m_mutex);
        m_job = Job{std::move(copy), styles, doneText};
        m_changed.notify_all();
        // Waiting releases the mutex, which lets the worker empty the slot. True means only that
        // the job was taken, not that the download succeeded.
        if (m_changed.wait_for(lock, kPatience, [&] { return !m_job; }))
            return true;
        // The lock is held again here, so the worker cannot take the job between the time-out and
        // its withdrawal. It is released before the message box, or the worker would be blocked
        // for as long as the box is open.
        m_job.reset();
        lock.unlock();
        MessageBox(timeoutText);
        return false;
    }

    bool IsBusy()
    {
        const std::lock_guard lock(m_mutex);
        return m_busy;
    }

    CStringArray TakeDoneTexts()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_doneTexts, {});
    }

    // Used by both threads. It has to be declared before m_thread, which may use it as soon as it
    // starts.
    CUsbFunctions usb;

private:
    void Run(std::stop_token stop)
    {
        std::unique_lock lock(m_mutex);
        // The wait returns false, and the thread ends, when a stop is requested and no job is in
        // the slot.
        while (m_changed.wait(lock, stop, [&] { return m_job.has_value(); })) {
            const Job job = *std::exchange(m_job, std::nullopt);
            // Set under the same lock that empties the slot: once Submit has returned true, IsBusy
            // answers true until the job is over.
            m_busy = true;
            m_changed.notify_all();
            // Building and sending run unlocked, so that IsBusy, TakeDoneTexts and Submit can
            // still get the mutex.
            lock.unlock();
            const bool done = BuildAndDownload(job, stop);
            lock.lock();
            // The text and the busy flag change under one lock, so whoever sees the worker idle
            // can already fetch the text.
            if (done)
                m_doneTexts.emplace_back(job.doneText);
            m_busy = false;
        }
    }

    bool BuildAndDownload(const Job& job, std::stop_token stop)
    {
        m_observer.ShowDownloadInProgress(stop);
        const auto built = CWFileBuilder::Build(*job.file, job.styles);
        if (!built)
            usb.AddError("The setup could not be built: a button has more steps than the remote can hold.");
        // A failed build skips the download but still reaches the closing steps below. A stop
        // request is noticed after each packet; the download then returns false without adding an
        // error.
        const bool done = built && usb.Download(*built, [&](int percent) {
            m_observer.SetProgress(percent);
            return !stop.stop_requested();
        });
        m_observer.RequestClose();
        // The worker counts as busy until the observer is done closing, not merely until the last
        // packet.
        m_observer.WaitForClose(stop);
        return done;
    }

    DownloadObserver& m_observer;
    std::mutex m_mutex;
    // The _any variant is needed because it can wait with a stop token.
    std::condition_variable_any m_changed;
    std::optional<Job> m_job;
    bool m_busy = false;
    CStringArray m_doneTexts;
    // Last, so that it ends before anything that it uses.
    std::jthread m_thread{[this](std::stop_token stop) { Run(stop); }};
};

CRCConnection::CRCConnection(DownloadObserver& observer) : m_worker(std::make_unique<Worker>(observer)) {}

// Defined here, where Worker is complete, as the unique_ptr needs. Destroying the thread requests
// a stop and joins, so this blocks until the current step and the observer's closing wait have
// returned.
CRCConnection::~CRCConnection() = default;

CUsbFunctions& CRCConnection::Usb() const
{
    return m_worker->usb;
}

bool CRCConnection::IsUsbConnected() const
{
    return Usb().Link().IsConnected();
}

bool CRCConnection::SendButtonIRCodes(const R2DKLButton& button) const
{
    // Without a connection the answer is false and no error text is added.
    return IsUsbConnected() && Player(Usb(), true).Play(button.GetBeforeActionList(false));
}

bool CRCConnection::Play(const R2DKLActionList& actions) const
{
    return IsUsbConnected() && Player(Usb(), false).Play(actions);
}

bool CRCConnection::SendRemoteSettings(const RemoteSettings& settings) const
{
    return IsUsbConnected() && Usb().SendSettings(settings);
}

bool CRCConnection::StartDownload(R2DKLFile& file, const MenuStyles& styles)
{
    return m_worker->Submit(file, styles, "Your setup is on the remote now. You can unplug it and try it out.",
                            "Timeout error (SD01)");
}

bool CRCConnection::StartTestDownload(R2DKLFile& file, const MenuStyles& styles)
{
    return m_worker->Submit(file, styles, "The test is on the remote now. Take it to the device and try the buttons.",
                            "Timeout error (SD02)");
}

bool CRCConnection::IsDownloading() const
{
    return m_worker->IsBusy();
}

CStringArray CRCConnection::TakeReports()
{
    // Errors come before the texts of finished downloads. Both lists are emptied by the call, so
    // each text is reported once.
    CStringArray reports = Usb().TakeErrors();
    for (const CString& text : m_worker->TakeDoneTexts())
        reports.push_back(text);
    return reports;
}
