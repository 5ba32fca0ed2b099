#pragma once

#include "irdb/signal/pulse_train.h"
#include "link/remote_settings.h"
#include "platform/usb/bulk.h"

#include <functional>
#include <mutex>

class R2DKLActionIRCode;

// The packet protocol with the remote, for any thread. An operation that fails says why in the error list.
class CUsbFunctions {
public:
    // Told how many percent have gone; answers whether to go on.
    using Progress = std::function<bool(int percent)>;

    const CUsbBulk& Link() const { return m_link; }
    void ResetLink();

    bool SendCode(const R2DKLActionIRCode& code);
    bool SendSettings(const RemoteSettings& settings);
    // The remote keeps its former configuration unless all of this one arrives.
    bool Download(ByteView file, const Progress& progress);

    // Has the remote listen for a signal pointed at it; what it hears is fetched by polling.
    bool StartLearning();
    struct Heard {
        // Arriving while a signal is still coming in; it is heard once it has come whole.
        enum class State { Waiting, Arriving, Failed, Heard } state;
        PulseTrain signal;
        // What the remote could not make sense of, when it says.
        CString problem;
    };
    // Failed when the remote is gone or could not make sense of what it heard; it then listens no longer.
    Heard PollLearning();

    void AddError(const CString& text);
    CStringArray TakeErrors();

private:
    // The payload of the answer; nothing unless the remote has done what it was asked.
    // Without an error text a refusal is the caller's to report.
    std::optional<Bytes> Ask(UsbMessage type, Bytes payload, const char* error);
    std::optional<UsbPacket> Exchange(UsbMessage type, Bytes payload);

    std::mutex m_mutex;
    CUsbBulk m_link;
    CStringArray m_errors;
};
