#include "common/device/EmailUtils.h"

#include <cassert>
#include <utility>

#include "platform/log/Log.h"

namespace ZazeZode::Common {

EmailUtils::EmailUtils(std::shared_ptr<NativeUtils> native) : native_(std::move(native)) {
    assert(native_ && "EmailUtils needs the device bridge");
}

std::string EmailUtils::GenerateSupportEmailMessage(const std::string& playerId) const {
    const Platform::DeviceFacts& facts = native_->Device().Facts();
    std::string message;
    message += "PlayerID: " + playerId + "\n";
    message += "GameVersion: " + facts.AppVersion + "\n";
    message += "OS: " + facts.OperatingSystem + "\n";
    message += "Device: " + facts.DeviceModel + "\n";
    message += "Config version: " + native_->GetBundleVersion() + "\n";
    message += "\n\n";
    return message;
}

void EmailUtils::SendMailByUrl(const std::string& playerId, const std::string& address,
                               const std::string& subject) const {
    const std::string url = "mailto:" + address + "?subject=" + SafeUrl(subject) +
                            "&body=" + SafeUrl(GenerateSupportEmailMessage(playerId));
    Platform::Log::Info(Platform::LogTag("EmailUtils") + url);
    native_->OpenUrl(url);
}

std::string EmailUtils::SafeUrl(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                          byte == '.' || byte == '~';
        if (kept) {
            escaped.push_back(c);
        } else if (byte == ' ') {
            // Form escaping writes "+", which mail applications would show as a plus sign.
            escaped += "%20";
        } else {
            escaped.push_back('%');
            escaped.push_back(Hex[byte >> 4]);
            escaped.push_back(Hex[byte & 0x0f]);
        }
    }
    return escaped;
}

}  // namespace ZazeZode::Common
