#include "services/device/DesktopDeviceAdapter.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>

#include "common/device/GuidUtils.h"
#include "core/files/PosixFileWriter.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Device {

namespace fs = std::filesystem;

namespace {

const std::string Tag = Platform::LogTag("DesktopDeviceAdapter");

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The language and the country of "ll-CC", "ll_CC" or "ll_CC.charset@modifier".
std::pair<std::string_view, std::string_view> SplitLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find_first_of("-_");
    if (separator == std::string_view::npos) return {locale, {}};
    std::string_view country = locale.substr(separator + 1);
    country = country.substr(0, country.find_first_of("-_"));
    return {locale.substr(0, separator), country};
}

std::string Trimmed(std::string text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A rename is durable only once its folder is flushed too.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The whole text in a sibling file first, then renamed over the target.
bool WriteAtomically(const fs::path& path, const std::string& text) {
    const fs::path temporary = path.string() + ".tmp";
    std::error_code error;
    const Common::Utils::AsyncResult<> written =
        Core::PosixFileWriter().Write(temporary.string(), text, true);
    if (!written.Success()) {
        fs::remove(temporary, error);
        Platform::Log::Error(Tag + "Cannot write " + temporary.string() + ": " +
                             written.ErrorMessage());
        return false;
    }
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        Platform::Log::Error(Tag + "Cannot put " + path.string() + " in place: " + error.message());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

std::string TimeZoneShortName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr || local.tm_zone == nullptr) return "UTC";
    std::string name = local.tm_zone;
    std::transform(name.begin(), name.end(), name.begin(), Upper);
    return name;
}

std::string ZoneAfterZoneinfo(const std::string& path) {
    const std::string marker = "zoneinfo/";
    const std::size_t at = path.find(marker);
    return at == std::string::npos ? std::string() : path.substr(at + marker.size());
}

// As the system names the local time zone: TZ, then /etc/timezone, then the zone file that
// /etc/localtime links to.
std::string TimeZoneId() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        std::string zone = tz[0] == ':' ? tz + 1 : tz;
        if (!zone.empty() && zone.front() == '/') zone = ZoneAfterZoneinfo(zone);
        if (!zone.empty()) return zone;
    }
    std::ifstream file("/etc/timezone");
    std::string line;
    if (std::getline(file, line) && !Trimmed(line).empty()) return Trimmed(line);
    std::error_code error;
    const fs::path target = fs::read_symlink("/etc/localtime", error);
    if (!error) {
        std::string zone = ZoneAfterZoneinfo(target.string());
        if (!zone.empty()) return zone;
    }
    return "UTC";
}

// Total and free bytes of the disk that holds the folder; 0 and 0 when it cannot be read.
std::pair<std::uint64_t, std::uint64_t> StorageBytes(const fs::path& folder) {
    struct statvfs stats {};
    if (folder.empty() || ::statvfs(folder.c_str(), &stats) != 0) return {0, 0};
    const auto blockSize = static_cast<std::uint64_t>(stats.f_frsize);
    return {static_cast<std::uint64_t>(stats.f_blocks) * blockSize,
            static_cast<std::uint64_t>(stats.f_bavail) * blockSize};
}

}  // namespace

DesktopDeviceAdapter::DesktopDeviceAdapter(DesktopDeviceSettings settings,
                                           std::shared_ptr<const Platform::IDeviceInfo> device)
    : settings_(std::move(settings)), device_(std::move(device)) {
    assert(device_ && "DesktopDeviceAdapter needs the device facts");
    FoundId found = FindDeviceId(settings_.DataDir);
    deviceId_ = found.id;
    if (found.store) {
        idWrite_ = std::thread(
            [dir = settings_.DataDir, id = std::move(found.id)] { StoreDeviceId(dir, id); });
    }
    deviceOSVersion_ = VersionOf(device_->Facts().OperatingSystem);
    currentLocale_ = CountryOf(device_->Facts().Locale);
}

DesktopDeviceAdapter::~DesktopDeviceAdapter() {
    if (idWrite_.joinable()) idWrite_.join();
}

std::optional<std::string> DesktopDeviceAdapter::PendingQuery() const {
    // A desktop has no intent to fall back on: without a query in the link there is none.
    return QueryOf(settings_.OpeningUrl);
}

Common::PLong DesktopDeviceAdapter::SystemTime() const {
    timespec now{};
    if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) ::clock_gettime(CLOCK_MONOTONIC, &now);
    return Common::PLong(static_cast<std::int64_t>(now.tv_sec));
}

std::string DesktopDeviceAdapter::FacebookExtInfo() const {
    const Platform::DeviceFacts& facts = device_->Facts();
    const auto [totalBytes, freeBytes] = StorageBytes(settings_.DataDir);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const nlohmann::json info = nlohmann::json::array({
        "a2",
        facts.AppId,
        facts.BundleVersionCode,
        facts.AppVersion,
        deviceOSVersion_,
        facts.DeviceModel,
        LanguageAndCountryOf(facts.Locale),
        TimeZoneShortName(),
        "NoCarrier",
        0,
        0,
        "0",
        cores,
        ConvertBytesToGB(totalBytes),
        ConvertBytesToGB(freeBytes),
        TimeZoneId(),
    });
    // Facts from the system are not always valid UTF-8; a bad byte must not fail the read.
    return info.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

DesktopDeviceAdapter::FoundId DesktopDeviceAdapter::FindDeviceId(const fs::path& dataDir) {
    if (dataDir.empty()) {
        Platform::Log::Warning(Tag + "No data folder: this run has a new device id");
        return {Common::GuidUtils::Generate()};
    }
    const fs::path path = dataDir / DeviceIdFile;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::exists(status)) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        if (fs::is_regular_file(status)) text << file.rdbuf();
        if (!fs::is_regular_file(status) || !file) {
            Platform::Log::Error(Tag + "Cannot read " + path.string() +
                                 "; it is left alone and this run has a new device id");
            return {Common::GuidUtils::Generate()};
        }
        const std::string stored = Trimmed(std::move(text).str());
        if (IsDeviceId(stored)) return {stored};
        Platform::Log::Error(Tag + path.string() + " holds no device id; a new id replaces it");
    } else if (status.type() != fs::file_type::not_found) {
        Platform::Log::Error(Tag + "Cannot look for " + path.string() + ": " + error.message() +
                             "; this run has a new device id");
        return {Common::GuidUtils::Generate()};
    }
    return {Common::GuidUtils::Generate(), true};
}

void DesktopDeviceAdapter::StoreDeviceId(const fs::path& dataDir, const std::string& id) {
    std::error_code error;
    fs::create_directories(dataDir, error);
    WriteAtomically(dataDir / DeviceIdFile, id + "\n");
}

bool DesktopDeviceAdapter::IsDeviceId(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::optional<std::string> DesktopDeviceAdapter::QueryOf(std::string_view url) {
    const std::size_t mark = url.find('?');
    if (url.empty() || mark == std::string_view::npos || mark + 1 == url.size()) {
        return std::nullopt;
    }
    return std::string(url.substr(mark + 1));
}

std::string DesktopDeviceAdapter::CountryOf(std::string_view locale) {
    std::string country(SplitLocale(locale).second);
    std::transform(country.begin(), country.end(), country.begin(), Lower);
    return country;
}

std::string DesktopDeviceAdapter::LanguageAndCountryOf(std::string_view locale) {
    const auto [language, country] = SplitLocale(locale);
    std::string text(language);
    std::transform(text.begin(), text.end(), text.begin(), Lower);
    text += '_';
    for (const char c : country) text += Upper(c);
    return text;
}

std::string DesktopDeviceAdapter::VersionOf(std::string_view operatingSystem) {
    const std::size_t space = operatingSystem.find(' ');
    return std::string(space == std::string_view::npos ? operatingSystem
                                                       : operatingSystem.substr(space + 1));
}

std::int64_t DesktopDeviceAdapter::ConvertBytesToGB(std::uint64_t bytes) {
    constexpr std::uint64_t unit = std::uint64_t{1} << 30;
    std::uint64_t whole = bytes / unit;
    const std::uint64_t rest = bytes % unit;
    if (rest > unit / 2 || (rest == unit / 2 && whole % 2 == 1)) ++whole;
    return static_cast<std::int64_t>(whole);
}

}  // namespace ZazeZode::Modules::Device
