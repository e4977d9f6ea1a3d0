#pragma once
// The bridge to the device for quitting, the installed version and store pages. On the
// desktop there is no store application, so store pages open on the store's web site
// through the system's URL handler; quitting goes through the application's own quit path
// (given as a callback) so that states are saved as on a phone.

#include <functional>
#include <memory>
#include <string>

#include "common/device/NativeUtilsSettings.h"
#include "platform/device/IDeviceInfo.h"
#include "platform/device/IUrlOpener.h"

namespace ZazeZode::Common {

class NativeUtils {
public:
    using QuitCallback = std::function<void()>;

    NativeUtils(NativeUtilsSettings settings, std::shared_ptr<const Platform::IDeviceInfo> device,
                std::shared_ptr<Platform::IUrlOpener> urlOpener, QuitCallback quit);

    void QuitApplication() { InvokeQuitApplication(); }
    // The installed package's version code as decimal text.
    std::string GetBundleVersion() const { return InvokeGetBundleVersion(); }
    void OpenApplicationStore(const std::string& appId) { InvokeOpenApplicationStore(appId); }
    // The store page of this application.
    void OpenRate() { InvokeOpenRate(); }
    void OpenApplicationWithAppId(const std::string& appId) { InvokeOpenApplicationStore(appId); }

    // The engine's "open this URL"; false when it was refused or could not be opened.
    bool OpenUrl(const std::string& url);

    const Platform::IDeviceInfo& Device() const { return *device_; }

private:
    void InvokeQuitApplication();
    std::string InvokeGetBundleVersion() const;
    void InvokeOpenApplicationStore(const std::string& appId);
    void InvokeOpenRate();

    NativeUtilsSettings settings_;
    std::shared_ptr<const Platform::IDeviceInfo> device_;
    std::shared_ptr<Platform::IUrlOpener> urlOpener_;
    QuitCallback quit_;
};

}  // namespace ZazeZode::Common
