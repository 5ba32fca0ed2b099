#pragma once

#include "builder/themes.h"
#include "link/download_observer.h"
#include "link/remote_settings.h"

#include <memory>

class CUsbFunctions;
class R2DKLActionList;
class R2DKLButton;
class R2DKLFile;

// The way to the remote: sends codes and settings at once, and builds and downloads configurations on a worker thread.
// All of it is called from the user-interface thread.
class CRCConnection {
public:
    explicit CRCConnection(DownloadObserver& observer);
    // Abandons a download that is running.
    ~CRCConnection();

    CUsbFunctions& Usb() const;
    bool IsUsbConnected() const;

    // Has the remote play what the button does, as far as that is sending codes.
    bool SendButtonIRCodes(const R2DKLButton& button) const;
    // Plays the list on the remote: codes are sent, delays waited for, and the file's variables followed and set.
    bool Play(const R2DKLActionList& actions) const;
    bool SendRemoteSettings(const RemoteSettings& settings) const;

    // The worker gets a copy of the file, so the caller may change or destroy it at once.
    bool StartDownload(R2DKLFile& file, const MenuStyles& styles);
    bool StartTestDownload(R2DKLFile& file, const MenuStyles& styles);
    bool IsDownloading() const;

    // What the user has yet to be told: how downloads ended, and why the remote did not do as asked.
    CStringArray TakeReports();

private:
    class Worker;

    std::unique_ptr<Worker> m_worker;
};
