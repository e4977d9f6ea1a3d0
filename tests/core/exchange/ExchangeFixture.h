#pragma once
// A save module with the save exchange on a temporary data folder, talking to a loopback
// save server: one run of the game is Start(), the application's quit is counted.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/device/NativeUtils.h"
#include "core/contracts/device/IDeviceManager.h"
#include "core/exchange/SaveExchangeAdapter.h"
#include "core/exchange/SaveExchangeConfig.h"
#include "core/exchange/SaveExchangeManager.h"
#include "core/exchange/SaveExchangeSuppressor.h"
#include "platform/device/IDeviceInfo.h"
#include "platform/device/IUrlOpener.h"
#include "platform/net/WebClient.h"
#include "tests/core/save/SaveFixture.h"
#include "tests/support/LoopbackServer.h"

namespace ExchangeTests {

using namespace ZazeZode;
using namespace ZazeZode::Core;
using SaveTests::BoardState;
using SaveTests::EnergyState;

constexpr const char* Secret = "Zq3_Lk9-Pw2xYv7NcB4mHt6RjD8sGf1uWe0a";
constexpr const char* Package = "com.example.bunker";
constexpr const char* Session = "0123456789abcdef0123456789abcdef";

class FakeDevice final : public IDeviceManager {
public:
    std::string SessionId() const override { return Session; }
    std::string AppVersion() const override { return "1.2.3"; }
    std::string AppId() const override { return Package; }
    std::string AppName() const override { return "bunker"; }
    std::string DeviceModel() const override { return "Desk"; }
    std::string DeviceOS() const override { return "android"; }
    std::string DeviceId() const override { return "device"; }
    std::string DeviceOSVersion() const override { return "13"; }
    std::optional<std::string> PendingQuery() const override { return std::nullopt; }
    std::string CurrentLocale() const override { return "us"; }
    Common::PLong SystemTime() const override { return {}; }
    bool AdvertisingTrackingEnabled() const override { return false; }
    std::string AdvertisingIdentifier() const override { return {}; }
    std::string FacebookExtInfo() const override { return "[]"; }
    std::string BundleReceipt() const override { return {}; }
};

class NoDeviceInfo final : public Platform::IDeviceInfo {
public:
    const Platform::DeviceFacts& Facts() const override { return facts_; }
    std::optional<Platform::DisplayFrame> VisibleDisplayFrame() const override {
        return std::nullopt;
    }

private:
    Platform::DeviceFacts facts_;
};

class NoUrlOpener final : public Platform::IUrlOpener {
public:
    bool OpenUrl(const std::string&) override { return false; }
};

// A state holding an installation's secret, as the game server's local player does.
class PlayerState : public BaseSavable {
public:
    struct Player {
        std::string player_id;
        std::string privk;
        std::string nick;
        void VisitFields(Platform::JsonFields& fields) {
            fields("player_id", player_id)("privk", privk)("nick", nick);
        }
    };
    Player LocalPlayer;
    void VisitFields(Platform::JsonFields& fields) override { fields("LocalPlayer", LocalPlayer); }
};

struct ExchangeRun {
    SaveTests::SaveRun save;
    std::shared_ptr<SaveExchangeAdapter> adapter;
    std::shared_ptr<SaveExchangeSuppressor> suppressor;
    std::shared_ptr<SaveExchangeManager> exchange;
};

class ExchangeTest : public SaveTests::SaveTest {
protected:
    // All files under the data folder but the cache, with their bytes.
    using Tree = std::map<std::string, std::string>;

    ExchangeRun StartExchange(std::vector<std::shared_ptr<ISavable>> states,
                              std::string secret = Secret) {
        ExchangeRun run;
        SaveTests::SaveRun& save = run.save;
        save.adapter = std::make_shared<LocalSaveAdapter>(save.adapterState, files_, nullptr,
                                                          std::make_shared<SaveModuleConfig>(),
                                                          [this] { return now_; });
        run.adapter =
            std::make_shared<SaveExchangeAdapter>(std::make_shared<SaveTests::MarkCoder>());
        run.suppressor = std::make_shared<SaveExchangeSuppressor>();
        states.push_back(save.adapterState);
        save.manager = std::make_shared<SaveManager>(
            std::move(states),
            std::vector<std::shared_ptr<ISaveAdapter>>{save.adapter, run.adapter},
            std::vector<std::shared_ptr<ISaveSuppressor>>{save.suppressor, run.suppressor});
        save.initResult = Await(save.manager->Init());
        EXPECT_TRUE(save.initResult.Success()) << save.initResult.ToString();
        SaveExchangeSettings settings;
        settings.URl = url_.empty() ? server_.Url("/api") : url_;
        settings.SecretKey = std::move(secret);
        settings.PackageName = Package;
        auto native = std::make_shared<Common::NativeUtils>(
            Common::NativeUtilsSettings{}, std::make_shared<NoDeviceInfo>(),
            std::make_shared<NoUrlOpener>(), [this] { ++quits_; });
        run.exchange = std::make_shared<SaveExchangeManager>(
            save.manager, run.adapter, files_, std::make_shared<FakeDevice>(),
            std::make_shared<SaveModuleConfig>(), std::make_shared<SaveExchangeConfig>(settings),
            run.suppressor, native);
        EXPECT_TRUE(Await(run.exchange->Init()).Success());
        return run;
    }

    template <class T>
    T AwaitNet(Platform::Task<T> task) {
        EXPECT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }

    Tree DataTree() const {
        Tree tree;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.Path())) {
            const std::string relative =
                std::filesystem::relative(entry.path(), dir_.Path()).generic_string();
            if (relative.starts_with("Cache")) continue;
            tree[relative] = entry.is_regular_file() ? Read(entry.path()) : "<dir>";
        }
        return tree;
    }

    TestSupport::LoopbackServer server_;
    Platform::WebClient client_;
    Platform::WebClient::Scope clientScope_{client_};
    // Overrides the loopback server's address.
    std::string url_;
    int quits_ = 0;
};

}  // namespace ExchangeTests
