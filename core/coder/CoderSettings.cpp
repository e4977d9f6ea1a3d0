#include "core/coder/CoderSettings.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace ZazeZode::Core {

namespace {

const std::string Tag = Platform::LogTag("CoderSettings");

bool IsPrintableAscii(const std::string& text) {
    for (const char c : text) {
        if (c < 0x21 || c > 0x7e) return false;
    }
    return true;
}

}  // namespace

Common::Utils::AsyncResult<CoderSettings> CoderSettings::Load(
    const std::filesystem::path& contentDir) {
    using Result = Common::Utils::AsyncResult<CoderSettings>;
    const std::filesystem::path path = contentDir / ContentPath;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        Platform::Log::Info(Tag + "No " + path.string() + ", using the built-in salts");
        return CoderSettings();
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) return Result::Failure(1, Tag + "Cannot read " + path.string());

    CoderSettings settings;
    std::string failure;
    if (!Platform::Json::TryPopulate(settings, text.str(), &failure)) {
        return Result::Failure(1, Tag + path.string() + ": " + failure);
    }
    if (settings.BuiltInSalt.size() != BuiltInSaltLength ||
        !IsPrintableAscii(settings.BuiltInSalt)) {
        return Result::Failure(
            1, Tag + path.string() + ": built_in_salt must be 32 printable ASCII characters");
    }
    return settings;
}

}  // namespace ZazeZode::Core
