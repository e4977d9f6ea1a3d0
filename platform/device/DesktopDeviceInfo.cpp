#include "platform/device/DesktopDeviceInfo.h"

#include <SDL_locale.h>
#include <sys/utsname.h>

#include <fstream>
#include <string>

namespace Platform {

namespace {

std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

std::string PreferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string locale;
    if (locales[0].language) {
        locale = locales[0].language;
        if (locales[0].country) locale += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
    return locale;
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo() {
    facts_.AppVersion = BUNKER_APP_VERSION;
    facts_.BundleVersionCode = BUNKER_VERSION_CODE;
    facts_.AppId = BUNKER_APP_ID;
    facts_.AppName = BUNKER_APP_NAME;

    std::string machine;
    utsname names{};
    if (::uname(&names) == 0) {
        facts_.OperatingSystem = std::string(names.sysname) + " " + names.release;
        machine = names.machine;
    }
    facts_.DeviceModel = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (facts_.DeviceModel.empty()) facts_.DeviceModel = machine;
    facts_.Locale = PreferredLocale();
}

}  // namespace Platform
