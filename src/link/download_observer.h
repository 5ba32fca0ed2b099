#pragma once

#include <stop_token>

// Whoever shows the user that a download is running. Called on the connection's worker thread.
class DownloadObserver {
public:
    virtual ~DownloadObserver() = default;

    // Waits until the user can see it, but not for long; answers whether they can.
    virtual bool ShowDownloadInProgress(std::stop_token stop) = 0;
    virtual void SetProgress(int percent) = 0;
    virtual void RequestClose() = 0;
    virtual void WaitForClose(std::stop_token stop) = 0;
};
