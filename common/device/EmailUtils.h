#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/device/NativeUtils.h"

namespace ZazeZode::Common {

// The support e-mail: a message about this device and build, sent through the device's
// mail application.
class EmailUtils {
public:
    explicit EmailUtils(std::shared_ptr<NativeUtils> native);

    // Five lines about the player, the build and the device, then two empty lines.
    std::string GenerateSupportEmailMessage(const std::string& playerId) const;
    // Opens the mail application with the message filled in; the URL is logged.
    void SendMailByUrl(const std::string& playerId, const std::string& address,
                       const std::string& subject) const;

    // Form escaping (UTF-8 bytes as %XX, letters, digits and "-_.~" kept), with the space
    // written as "%20" rather than "+".
    static std::string SafeUrl(std::string_view text);

private:
    std::shared_ptr<NativeUtils> native_;
};

}  // namespace ZazeZode::Common
