#include "common/device/NativeUtils.h"

#include <cassert>
#include <utility>

#include "common/device/EmailUtils.h"
#include "platform/log/Log.h"

namespace ZazeZode::Common {

NativeUtils::NativeUtils(NativeUtilsSettings settings,
                         std::shared_ptr<const Platform::IDeviceInfo> device,
                         std::shared_ptr<Platform::IUrlOpener> urlOpener, QuitCallback quit)
    : settings_(std::move(settings)),
      device_(std::move(device)),
      urlOpener_(std::move(urlOpener)),
      quit_(std::move(quit)) {
    assert(device_ && urlOpener_ && quit_ && "NativeUtils needs its device, opener and quit path");
}

bool NativeUtils::OpenUrl(const std::string& url) {
    return urlOpener_->OpenUrl(url);
}

void NativeUtils::InvokeQuitApplication() {
    quit_();
}

std::string NativeUtils::InvokeGetBundleVersion() const {
    return std::to_string(device_->Facts().BundleVersionCode);
}

void NativeUtils::InvokeOpenApplicationStore(const std::string& appId) {
    // The id comes from configs and servers; escaped, it cannot add parts to the address.
    OpenUrl(settings_.StoreDetailsUrl + "?id=" + EmailUtils::SafeUrl(appId));
}

void NativeUtils::InvokeOpenRate() {
    InvokeOpenApplicationStore(device_->Facts().AppId);
}

}  // namespace ZazeZode::Common
