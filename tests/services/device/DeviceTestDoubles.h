#pragma once
// Stand-ins for the platform's device facts and the native adapter.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/device/IDeviceInfo.h"
#include "services/device/INativeDeviceAdapter.h"

namespace DeviceTest {

inline Platform::DeviceFacts SampleFacts() {
    Platform::DeviceFacts facts;
    facts.AppVersion = "1.2.3";
    facts.BundleVersionCode = 10203;
    facts.AppId = "com.example.bunker";
    facts.AppName = "bunker";
    facts.OperatingSystem = "Linux 6.1.0-18-amd64";
    facts.DeviceModel = "Desk 9000";
    facts.Locale = "en-US";
    return facts;
}

class FakeDeviceInfo final : public Platform::IDeviceInfo {
public:
    explicit FakeDeviceInfo(Platform::DeviceFacts facts = SampleFacts())
        : facts_(std::move(facts)) {}
    const Platform::DeviceFacts& Facts() const override { return facts_; }
    std::optional<Platform::DisplayFrame> VisibleDisplayFrame() const override {
        return std::nullopt;
    }

private:
    Platform::DeviceFacts facts_;
};

// Counts the reads that must reach the adapter every time.
class FakeNativeAdapter final : public ZazeZode::Modules::Device::INativeDeviceAdapter {
public:
    std::optional<std::string> query;
    std::int64_t clock = 100;
    mutable int queryReads = 0;
    mutable int clockReads = 0;

    std::string DeviceId() const override { return "0123456789abcdef0123456789abcdef"; }
    std::string DeviceOSVersion() const override { return "13"; }
    std::optional<std::string> PendingQuery() const override {
        ++queryReads;
        return query;
    }
    std::string CurrentLocale() const override { return "de"; }
    bool AdvertisingTrackingEnabled() const override { return true; }
    std::string AdvertisingIdentifier() const override { return "ad-id"; }
    std::string FacebookExtInfo() const override { return "[\"a2\"]"; }
    std::string BundleReceipt() const override { return "receipt"; }
    ZazeZode::Common::PLong SystemTime() const override {
        ++clockReads;
        return clock;
    }
};

}  // namespace DeviceTest
