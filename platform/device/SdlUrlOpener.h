#pragma once
// The desktop stand-in for the engine's "open this URL": SDL hands the address to the
// system's handler (a browser for web pages, the mail application for mailto).
// Only http, https and mailto addresses are passed on; anything else (other schemes, a
// missing host, spaces or control characters) is refused and logged, so data from configs
// or servers can never start an arbitrary program through a custom scheme.
// Configured by: the launcher, SDL_OpenURL unless a test gives its own.

#include <functional>
#include <string>
#include <string_view>

#include "platform/device/IUrlOpener.h"

namespace Platform {

class SdlUrlOpener final : public IUrlOpener {
public:
    // The shape of SDL_OpenURL: 0 on success.
    using Launcher = std::function<int(const char* url)>;

    SdlUrlOpener();
    explicit SdlUrlOpener(Launcher launcher);

    bool OpenUrl(const std::string& url) override;

    static bool IsAllowed(std::string_view url);

private:
    Launcher launcher_;
};

}  // namespace Platform
