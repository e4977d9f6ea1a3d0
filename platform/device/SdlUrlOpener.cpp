#include "platform/device/SdlUrlOpener.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <utility>

#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string Tag = LogTag("SdlUrlOpener");

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

SdlUrlOpener::SdlUrlOpener() : SdlUrlOpener([](const char* url) { return SDL_OpenURL(url); }) {}

SdlUrlOpener::SdlUrlOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

bool SdlUrlOpener::IsAllowed(std::string_view url) {
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else if (StartsWithNoCase(url, "mailto:")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // A web address needs a host; a mail address needs a recipient or a query.
    return !rest.empty() && rest.front() != '/';
}

bool SdlUrlOpener::OpenUrl(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Error(Tag + "Refused to open \"" + url + "\": only http, https and mailto");
        return false;
    }
    if (launcher_(url.c_str()) != 0) {
        Log::Error(Tag + "Could not open \"" + url + "\": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Platform
