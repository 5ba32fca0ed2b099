/*
 * Each operation packs its payload, sends it through Ask and counts as successful only if the
 * remote answers Done. The mutex is held for one exchange at a time, not for a whole operation, so
 * another thread's packet may go out between two packets of a download. Failure texts collect in a
 * list until TakeErrors empties it.
 */
#include "link/usb_functions.h"

#include "platform/encoding.h"
#include "remotefile/gen2/handles/actions/action.h"

#include <utility>

namespace {

constexpr const char* kSendingFailed = "Message sending failed. (SM-01)";
constexpr const char* kDownloadFailed = "The download was interrupted, and the remote keeps its former setup.\n"
                                        "Check the cable and send again.";

} // namespace

void CUsbFunctions::ResetLink()
{
    const std::lock_guard lock(m_mutex);
    m_link.Reset();
}

bool CUsbFunctions::SendCode(const R2DKLActionIRCode& code)
{
    if (!code.IsPrep44() && !code.IsLearnedData160()) {
        AddError("The remote cannot send this kind of code.");
        return false;
    }
    // The length has to fit into the single byte written before the caption, hence the cut at 255.
    const CString caption = code.GetCaptionName().Left(UINT8_MAX);
    ByteWriter out;
    out.U8(static_cast<std::uint8_t>(code.IsPrep44() ? UsbCodeKind::Preprogrammed : UsbCodeKind::Learned));
    // For a caption "Play" repeated once, the payload is the kind, 1, 4, the four letters, then
    // the code's data, which has no length of its own and runs to the end.
    out.U8(code.GetRepeatCount()).U8(caption.GetLength()).Append(AsBytes(caption)).Append(code.GetPtrData());
    return Ask(UsbMessage::SendCode, out.Data(), kSendingFailed).has_value();
}

bool CUsbFunctions::SendSettings(const RemoteSettings& settings)
{
    Bytes payload;
    // One byte per setting; the defaults go out as 30, 1, 5, 1, 50, 3, 0, 20.
    for (const auto field : kRemoteSettingsOrder)
        payload.push_back(settings.*field);
    return Ask(UsbMessage::Settings, payload, kSendingFailed).has_value();
}

bool CUsbFunctions::Download(ByteView file, const Progress& progress)
{
    if (!Ask(UsbMessage::BeginDownload, ByteWriter().U32(file.size()).Data(), kDownloadFailed))
        return false;
    // Every packet carries its own offset, and the last may be shorter. An empty file skips the
    // loop, and with it the division by its size.
    for (std::size_t offset = 0; offset < file.size(); offset += kDownloadPacketBytes) {
        const ByteView data = file.subspan(offset, std::min(kDownloadPacketBytes, file.size() - offset));
        // Progress is told only after the remote has accepted the packet: 300 of 400 bytes give
        // 75. If it answers false, the end message is never sent and no error is added.
        if (!Ask(UsbMessage::DownloadData, ByteWriter().U32(offset).Append(data).Data(), kDownloadFailed) ||
            !progress(static_cast<int>((offset + data.size()) * 100 / file.size())))
            return false;
    }
    return Ask(UsbMessage::EndDownload, ByteWriter().U16(DownloadChecksum(file)).Data(), kDownloadFailed).has_value();
}

bool CUsbFunctions::StartLearning()
{
    // No error text: the caller shows the failure itself and tries again.
    return Ask(UsbMessage::BeginLearning, {}, nullptr).has_value();
}

CUsbFunctions::Heard CUsbFunctions::PollLearning()
{
    using enum Heard::State;
    const auto answer = Exchange(UsbMessage::LearnedSignal, {});
    if (!answer)
        return {Failed, {}, {}};
    // Any answer other than Done is a refusal whose payload is taken as text. The order of the
    // checks below matters too: empty means nothing heard yet, a lone marker byte means a signal
    // on its way, and only what is left is decoded.
    if (answer->type != UsbMessage::Done)
        return {Failed, {}, Utf8FromText(AsText(answer->payload))};
    if (answer->payload.empty())
        return {Waiting, {}, {}};
    if (answer->payload == Bytes{kSignalArriving})
        return {Arriving, {}, {}};
    const auto signal = DecodeLearnedSignal(answer->payload);
    if (!signal)
        return {Failed, {}, {}};
    PulseTrain train{.carrierHz = static_cast<int>(signal->carrierHz)};
    for (const std::uint32_t duration : signal->durations)
        train.durations.push_back(static_cast<int>(duration));
    return {Heard, std::move(train), {}};
}

void CUsbFunctions::AddError(const CString& text)
{
    const std::lock_guard lock(m_mutex);
    m_errors.push_back(text);
}

CStringArray CUsbFunctions::TakeErrors()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_errors, {});
}

std::optional<Bytes> CUsbFunctions::Ask(UsbMessage type, Bytes payload, const char* error)
{
    auto answer = Exchange(type, std::move(payload));
    if (answer && answer->type == UsbMessage::Done)
        return std::move(answer->payload);
    // Exchange has released the mutex by now. AddError locks it again, which would deadlock if it
    // were still held.
    if (error)
        AddError(error);
    return std::nullopt;
}

std::optional<UsbPacket> CUsbFunctions::Exchange(UsbMessage type, Bytes payload)
{
    // Held from request to answer, so that threads cannot receive each other's answers.
    const std::lock_guard lock(m_mutex);
    return m_link.Exchange({type, std::move(payload)});
}
