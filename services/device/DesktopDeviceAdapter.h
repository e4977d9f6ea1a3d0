#pragma once
// The desktop stand-in for the phone's native device reads.
// Provides: a device id made once and kept in the data folder (written atomically), the OS
// version and the country from the platform's device facts, the pending query of the link
// the program was opened with, seconds since boot (CLOCK_BOOTTIME, so sleep counts and
// setting the clock does not), and the extended device-information array filled with the
// desktop's equivalents (time zone, processor count, storage of the data folder's disk).
// Leaves out: an advertising id (always empty, tracking always off), a store receipt
// (empty), display metrics (no window service: 0, 0 and "0") and a carrier ("NoCarrier").
// Configured by: DesktopDeviceSettings (the data folder and the opening link).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/device/IDeviceInfo.h"
#include "platform/types/TypeName.h"
#include "services/device/DesktopDeviceSettings.h"
#include "services/device/INativeDeviceAdapter.h"

namespace ZazeZode::Modules::Device {

class DesktopDeviceAdapter final : public INativeDeviceAdapter {
    BUNKER_TYPE("ZazeZode.Modules.Device", DesktopDeviceAdapter, "ZazeZode.Modules.Device")

public:
    // The device id's file in the data folder.
    static constexpr const char* DeviceIdFile = "device_id";

    // Reads the device id, the OS version and the country once, here. A new id is written on
    // a thread of its own (its flushes would hold up a new player's start), done by the time
    // the adapter is gone.
    DesktopDeviceAdapter(DesktopDeviceSettings settings,
                         std::shared_ptr<const Platform::IDeviceInfo> device);
    ~DesktopDeviceAdapter() override;
    DesktopDeviceAdapter(const DesktopDeviceAdapter&) = delete;
    DesktopDeviceAdapter& operator=(const DesktopDeviceAdapter&) = delete;

    std::string DeviceId() const override { return deviceId_; }
    std::string DeviceOSVersion() const override { return deviceOSVersion_; }
    std::optional<std::string> PendingQuery() const override;
    std::string CurrentLocale() const override { return currentLocale_; }
    bool AdvertisingTrackingEnabled() const override { return false; }
    std::string AdvertisingIdentifier() const override { return {}; }
    std::string FacebookExtInfo() const override;
    std::string BundleReceipt() const override { return {}; }
    Common::PLong SystemTime() const override;

    // 32 lower-case hex digits, as GuidUtils makes them.
    static bool IsDeviceId(std::string_view text);
    // The text after the link's first '?', when there is one that is not its last character.
    static std::optional<std::string> QueryOf(std::string_view url);
    // "en-US", "en_US.UTF-8" give "us"; a locale without a country gives "".
    static std::string CountryOf(std::string_view locale);
    // "en-US" gives "en_US": the language, "_", the country in upper case.
    static std::string LanguageAndCountryOf(std::string_view locale);
    // The text after the first space of "Linux 6.1.0-18-amd64"; the whole text without one.
    static std::string VersionOf(std::string_view operatingSystem);
    // Whole gibibytes, halves to the even number.
    static std::int64_t ConvertBytesToGB(std::uint64_t bytes);

private:
    // The id kept in "<dataDir>/device_id": read when the file holds one, else a new one for
    // the file to hold (a damaged file is reported and replaced). A file that cannot be
    // read is left alone and the run gets a new id; so does a run without a data folder.
    struct FoundId {
        std::string id;
        bool store = false;
    };
    static FoundId FindDeviceId(const std::filesystem::path& dataDir);
    static void StoreDeviceId(const std::filesystem::path& dataDir, const std::string& id);

    DesktopDeviceSettings settings_;
    std::shared_ptr<const Platform::IDeviceInfo> device_;
    std::string deviceId_;
    std::string deviceOSVersion_;
    std::string currentLocale_;
    std::thread idWrite_;
};

}  // namespace ZazeZode::Modules::Device
