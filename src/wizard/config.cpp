/*
 * Reads and writes the wizard's settings and navigation history as one block, and keeps the
 * current status in step with that history. VisitFields names the stored fields for both
 * directions, so reading and writing keep the same order; VisitFirstLayoutFields serves only for
 * reading. PushHistory stores a copy of the status with each step, and PopHistory takes the status
 * back from the step that is then the newest.
 */
#include "wizard/config.h"

#include "remotefile/gen2/archive.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kVersion = 12;
// The blocks that were saved before the fields took their present order begin with the version and this.
constexpr std::uint32_t kFirstLayoutMarker = 0x5A495751; // "QWIZ"
// Covers the low seven bits, kListKindBits and kOnActivity among them; PushHistory clears the
// others.
constexpr std::uint16_t kKeptStatusFlags = 0x7F;
constexpr std::size_t kLongestHistory = 1000;

// A flag is stored as a byte, and any byte but 0 sets it.
template <typename Visit>
void VisitFlags(Visit& visit, auto&... flags)
{
    // When writing, the visitor leaves the byte alone, so the flag just gets its own value back.
    const auto each = [&](bool& flag) {
        std::uint8_t stored = flag;
        visit(stored);
        flag = stored != 0;
    };
    (each(flags), ...);
}

template <typename Visit>
void VisitPunchThrough(WizardSettings& settings, Visit& visit)
{
    auto punchThrough = static_cast<std::int16_t>(settings.punchThrough);
    visit(punchThrough, settings.audioDeviceId, settings.tvDeviceId);
    settings.punchThrough = PunchThrough{punchThrough};
}

// The answers that both orders begin with.
template <typename Visit>
void VisitAnswers(WizardSettings& settings, Visit& visit)
{
    VisitFlags(visit, settings.sameRoom);
    visit(settings.listCheck);
    VisitFlags(visit, settings.keepListLook);
    visit(settings.keepTestChoice);
    VisitFlags(visit, settings.testLater);
}

template <typename Visit>
void VisitRemote(RemoteSettings& remote, Visit& visit)
{
    for (const auto field : kRemoteSettingsOrder)
        visit(remote.*field);
}

// The block's fields in their stored order, for both reading and writing. The version stands among them; a block of
// another version is not read.
template <typename Visit>
void VisitFields(WizardSettings& settings, Visit visit)
{
    VisitAnswers(settings, visit);
    VisitRemote(settings.remote, visit);
    visit(settings.status.deviceId, settings.status.flags, settings.status.word);
    visit(settings.currentActivityId, settings.currentManualDeviceId, settings.setupKind);
    // When writing, this stays kVersion and the check passes. When reading, the stored number
    // replaces it, and a mismatch ends the read before the later fields.
    std::uint16_t version = kVersion;
    visit(version);
    if (version != kVersion)
        throw CArchiveException(CArchiveException::badData);
    VisitFlags(visit, settings.styles.devices.largeText, settings.styles.activities.largeText);
    VisitFlags(visit, settings.saveEnabled, settings.sendEnabled);
    visit(settings.currentSlide);
    VisitPunchThrough(settings, visit);
    visit(settings.styles.devices.theme, settings.styles.activities.theme);
}

// The first order, read only: it had no setup kind, and its check boxes were 0 or 1.
template <typename Visit>
void VisitFirstLayoutFields(WizardSettings& settings, Visit visit)
{
    VisitAnswers(settings, visit);
    VisitFlags(visit, settings.saveEnabled, settings.sendEnabled);
    VisitRemote(settings.remote, visit);
    for (MenuStyle* style : {&settings.styles.devices, &settings.styles.activities}) {
        visit(style->theme);
        VisitFlags(visit, style->largeText);
    }
    VisitPunchThrough(settings, visit);
    visit(settings.status.deviceId, settings.status.flags, settings.status.word);
    visit(settings.currentActivityId, settings.currentManualDeviceId, settings.currentSlide);
}

} // namespace

bool CWizardConfigEx::LoadFile(R2VZObjArchive& archive)
{
    // The first order stores no setup kind, so for such a block that field keeps the value from
    // this reset.
    ResetSettings(true);
    try {
        const std::uint32_t start = archive.GetPosition();
        // The marker is read only after a matching version. If either differs, the seek gives back
        // what was consumed, so that VisitFields starts at the first field.
        if (archive.Get<std::uint16_t>() == kVersion && archive.Get<std::uint32_t>() == kFirstLayoutMarker) {
            ReadBlock(archive, [](WizardSettings& settings, auto visit) { VisitFirstLayoutFields(settings, visit); });
        } else {
            archive.Seek(start);
            ReadBlock(archive, [](WizardSettings& settings, auto visit) { VisitFields(settings, visit); });
        }
    } catch (const CArchiveException&) {
        // The failed read may have filled some of the fields already, so everything goes back to
        // the defaults.
        ResetSettings(true);
    }
    return true;
}

template <typename VisitBlockFields>
void CWizardConfigEx::ReadBlock(R2VZObjArchive& archive, VisitBlockFields visitFields)
{
    visitFields(*this, [&](auto&... fields) { (archive >> ... >> fields); });
    // One unknown theme name resets both styles, their large text flags included.
    if (!IsThemeName(styles.devices.theme) || !IsThemeName(styles.activities.theme))
        styles = {};

    const std::size_t count = archive.Get<std::uint16_t>();
    // Checked before the resize, so that a damaged count allocates nothing. PushHistory keeps to
    // the same limit, so a history that it built can be read back.
    if (count > kLongestHistory)
        throw CArchiveException(CArchiveException::badData);
    m_history.resize(count);
    for (PROGRAMMING_STATUS& step : m_history)
        archive >> step.slide >> step.status.deviceId >> step.status.flags >> step.status.word;
}

bool CWizardConfigEx::SaveFile(R2VZObjArchive& archive)
{
    VisitFields(*this, [&](const auto&... fields) { (archive << ... << fields); });
    archive << static_cast<std::uint16_t>(m_history.size());
    for (const PROGRAMMING_STATUS& step : m_history)
        archive << step.slide << step.status.deviceId << step.status.flags << step.status.word;
    return true;
}

void CWizardConfigEx::ResetSettings(bool clearHistory)
{
    static_cast<WizardSettings&>(*this) = {};
    if (clearHistory)
        ClearHistory();
}

ListKind CWizardConfigEx::GetListKind() const
{
    return status.flags & WizardStatus::kListKindBits ? ListKind::Activities : ListKind::Devices;
}

void CWizardConfigEx::SetListKind(ListKind kind)
{
    // Both low bits are cleared before bit 0 is set for activities: flags 0x42 become 0x41.
    status.flags = (status.flags & ~WizardStatus::kListKindBits) | (kind == ListKind::Activities ? 1 : 0);
}

void CWizardConfigEx::SetProgrammingDevice(int id, int group)
{
    status.deviceId = id;
    if (group == R2Torv::kGroupActivities) {
        currentActivityId = id;
        status.flags |= WizardStatus::kOnActivity;
    } else if (group == R2Torv::kGroupDevices) {
        currentManualDeviceId = id;
        status.flags &= ~WizardStatus::kOnActivity;
    }
}

void CWizardConfigEx::SwapDeviceIDs(int first, int second)
{
    // Both comparisons use the old id, so when 3 and 5 are swapped a 3 becomes 5 and is not turned
    // back.
    const auto follow = [&](auto&... ids) { ((ids = ids == first ? second : ids == second ? first : ids), ...); };
    follow(audioDeviceId, tvDeviceId, status.deviceId, currentActivityId, currentManualDeviceId);
    for (PROGRAMMING_STATUS& step : m_history)
        follow(step.status.deviceId);
}

void CWizardConfigEx::PushHistory(int slide, int statusWord)
{
    status.flags &= kKeptStatusFlags;
    status.word = statusWord;
    if (m_history.size() == kLongestHistory)
        m_history.erase(m_history.begin());
    // The cast keeps 16 bits, so a kSkipMark in the slide number survives it.
    m_history.push_back({static_cast<std::uint16_t>(slide), status});
}

void CWizardConfigEx::PopHistory()
{
    // Skipped steps at the end go first, then the one real step before them. With steps 1, 4 and a
    // skipped 5, both 5 and 4 go and step 1 gives the status. If nothing is left, the current
    // status stays.
    while (!m_history.empty() && m_history.back().IsSkipped())
        m_history.pop_back();
    if (!m_history.empty())
        m_history.pop_back();
    if (m_history.empty())
        return;
    // A skipped step counts here: it is the one that chose the device for the slide after it.
    status = m_history.back().status;
    (status.flags & WizardStatus::kOnActivity ? currentActivityId : currentManualDeviceId) = status.deviceId;
}

int CWizardConfigEx::GetBackSlide() const
{
    const auto step = std::find_if(m_history.rbegin(), m_history.rend(), [](auto& each) { return !each.IsSkipped(); });
    return step == m_history.rend() ? 0 : step->slide;
}

bool CWizardConfigEx::IsInHistory(int slide, int depth, bool repeatsAreFree) const
{
    // With depth 1 and steps 2, 7, 7, slide 2 is found only if repeats are free; otherwise the two
    // 7s use up the depth. A negative depth finds nothing.
    for (auto step = m_history.rbegin(); step != m_history.rend() && depth >= 0; ++step) {
        if (step->Number() == slide)
            return true;
        if (!repeatsAreFree || step->Number() != m_history.back().Number())
            --depth;
    }
    return false;
}
