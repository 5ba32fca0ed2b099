#pragma once

#include "builder/themes.h"
#include "link/remote_settings.h"
#include "remotefile/gen2/wizard_config.h"
#include "wizard/model/slots.h"

// What the wizard is working on. Each step of the history keeps a copy, so that going back restores it.
struct WizardStatus {
    static constexpr std::uint16_t kListKindBits = 0x03;
    static constexpr std::uint16_t kOnActivity = 0x40;

    std::uint16_t deviceId = 0; // the programming device
    std::uint16_t flags = 0;
    std::uint16_t word = 0; // the slide's own

    friend bool operator==(const WizardStatus&, const WizardStatus&) = default;
};

// One step of the navigation history: a slide that was left, and the status that it was left with.
struct PROGRAMMING_STATUS {
    // Added to the number of a slide that only passed the user on: going back skips it.
    static constexpr int kSkipMark = 0x8000;

    bool IsSkipped() const { return slide & kSkipMark; }
    int Number() const { return slide & ~kSkipMark; }

    std::uint16_t slide = 0;
    WizardStatus status;

    friend bool operator==(const PROGRAMMING_STATUS&, const PROGRAMMING_STATUS&) = default;
};

// Which device an activity's volume keys go to.
enum class PunchThrough : std::int16_t { None = 0, AudioDevice = 1, TvDevice = 2, ChosenEach = 3 };

// The user's answers, and where they have got to.
struct WizardSettings {
    // A check box that the user has not answered yet holds this: it shows ticked, but counts as no answer.
    static constexpr std::uint8_t kUnanswered = 255;

    bool sameRoom = true; // the devices can be watched from the computer, so tests run live
    std::uint8_t listCheck = kUnanswered;
    bool keepListLook = true;
    // Only 1, the user's own tick, spares them the test question for each further device.
    std::uint8_t keepTestChoice = kUnanswered;
    bool testLater = true;
    RemoteSettings remote;
    WizardStatus status;
    std::uint16_t currentActivityId = 0;
    std::uint16_t currentManualDeviceId = 0;
    std::uint16_t setupKind = 0;
    MenuStyles styles;
    bool saveEnabled = false;
    bool sendEnabled = false;
    std::uint16_t currentSlide = 0;
    PunchThrough punchThrough = PunchThrough::None;
    // 0 or below for none.
    std::int16_t audioDeviceId = 0;
    std::int16_t tvDeviceId = 0;

    friend bool operator==(const WizardSettings&, const WizardSettings&) = default;
};

// The wizard's own block of a setup file: its settings and its navigation history.
class CWizardConfigEx : public CWizardConfig, public WizardSettings {
public:
    // A block that is not ours, or damaged, gives the default settings: the configuration around it still opens.
    bool LoadFile(R2VZObjArchive& archive) override;
    bool SaveFile(R2VZObjArchive& archive) override;
    void ResetSettings(bool clearHistory);

    ListKind GetListKind() const;
    void SetListKind(ListKind kind);
    MenuStyle& StyleOf(ListKind kind) { return kind == ListKind::Activities ? styles.activities : styles.devices; }
    void SetProgrammingDevice(int id, int group);
    // Follows two devices that have changed places.
    void SwapDeviceIDs(int first, int second);

    const std::vector<PROGRAMMING_STATUS>& History() const { return m_history; }
    void PushHistory(int slide, int statusWord = 0);
    // Drops the step that going back leads to, and restores the status with which its slide was entered.
    void PopHistory();
    void ClearHistory() { m_history.clear(); }
    // 0 when there is no step to go back to.
    int GetBackSlide() const;
    // Whether the slide is among the newest depth + 1 steps. With `repeatsAreFree`, steps of the same slide as the
    // newest do not count.
    bool IsInHistory(int slide, int depth, bool repeatsAreFree = false) const;

private:
    template <typename VisitBlockFields>
    void ReadBlock(R2VZObjArchive& archive, VisitBlockFields visitFields);

    std::vector<PROGRAMMING_STATUS> m_history;
};
