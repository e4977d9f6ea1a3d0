// The program's composition: the framework's modules start their managers in module order,
// and the device bridge's quit goes through the application's quit path.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ApplicationQuitPath.h"
#include "app/CompositionSettings.h"
#include "app/MinimalAppController.h"
#include "common/device/NativeUtils.h"
#include "core/app/AppControllerListener.h"
#include "core/app/ManagerInitializer.h"
#include "core/contracts/IDeviceManager.h"
#include "core/contracts/RuntimeClassName.h"
#include "core/files/IFilesManager.h"
#include "platform/engine/EngineHost.h"
#include "platform/log/LogCapture.h"
#include "platform/render/IRenderBackend.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

namespace fs = std::filesystem;
using namespace ZazeZode;

const fs::path kContent = fs::path(__FILE__).parent_path() / ".." / ".." / "content";

class FixedDeviceInfo final : public Platform::IDeviceInfo {
public:
    FixedDeviceInfo() {
        facts_.AppId = "com.example.bunker";
        facts_.OperatingSystem = "Linux 6.1";
        facts_.Locale = "en-GB";
    }
    const Platform::DeviceFacts& Facts() const override { return facts_; }
    std::optional<Platform::DisplayFrame> VisibleDisplayFrame() const override {
        return std::nullopt;
    }

private:
    Platform::DeviceFacts facts_;
};

class RefusingOpener final : public Platform::IUrlOpener {
public:
    bool OpenUrl(const std::string&) override { return false; }
};

class NullBackend final : public Platform::IRenderBackend {
public:
    int Width() const override { return 4; }
    int Height() const override { return 4; }
    void BeginFrame() override {}
    void Submit(const Platform::DrawList&) override {}
    void Present() override {}
    void SetFrameCapture(bool) override {}
    std::optional<Platform::Image> ReadLastFrame() override { return std::nullopt; }
};

class CompositionTest : public ::testing::Test {
protected:
    CompositionTest() {
        settings_.contentDir = kContent;
        settings_.dataDir = data_.Path();
        settings_.device = std::make_shared<FixedDeviceInfo>();
        settings_.urlOpener = std::make_shared<RefusingOpener>();
        settings_.quitApplication = [quitPath = quitPath_] { quitPath->Quit(); };
    }

    Platform::LogCapture log_;
    TestSupport::TempDir data_;
    std::shared_ptr<ApplicationQuitPath> quitPath_ = std::make_shared<ApplicationQuitPath>();
    CompositionSettings settings_;
};

TEST_F(CompositionTest, TheManagersResolveInModuleOrder) {
    std::shared_ptr<Platform::Container> container = MakeCoreLifetimeScope(settings_)->Build();
    const auto managers = container->Resolve<Core::ManagerInitializer>();
    // Other modules fall in between and after; these keep their places relative to each other.
    std::vector<std::string> ordered;
    for (const std::shared_ptr<Core::IManager>& manager : managers->Managers()) {
        const std::string name = Core::RuntimeClassNameOf(*manager);
        if (name == "DeviceManager" || name == "LocalFilesManager" || name == "ConfigsManager") {
            ordered.push_back(name);
        }
    }
    EXPECT_EQ(ordered,
              (std::vector<std::string>{"DeviceManager", "LocalFilesManager", "ConfigsManager"}));
    // Localisation is not built yet, so the device module starts first.
    EXPECT_EQ(managers->Managers().front().get(),
              static_cast<Core::IManager*>(container->Resolve<Core::IDeviceManager>().get()));
}

TEST_F(CompositionTest, AHeadlessRunStartsTheModulesAndTheDeviceBridgeQuitsThroughTheHost) {
    auto controller = std::make_shared<MinimalAppController>(MakeCoreLifetimeScope(settings_));
    Platform::EngineHost host(Platform::EngineHostSettings{}, std::make_unique<NullBackend>(),
                              std::make_unique<Views::App::AppControllerListener>(controller));
    for (int frame = 0; frame < 600 && !controller->IsInit(); ++frame) ASSERT_TRUE(host.Step());
    ASSERT_TRUE(controller->IsInit());

    const auto device = controller->Container()->Resolve<Core::IDeviceManager>();
    EXPECT_EQ(device->CurrentLocale(), "gb");
    EXPECT_TRUE(fs::is_regular_file(data_.Path() / "device_id"));
    EXPECT_EQ(controller->Container()->Resolve<Core::IFilesManager>()->DataPath(),
              data_.Path().generic_string());
    // Other modules may fail without their servers; these must not.
    for (const std::string& line : log_.Texts(Platform::LogLevel::Error)) {
        for (const char* writer : {"[DeviceManager]", "[DesktopDeviceAdapter]",
                                   "[LocalFilesManager]", "[ConfigsManager]"}) {
            EXPECT_EQ(line.find(writer), std::string::npos) << line;
        }
    }

    const auto native = controller->Container()->Resolve<Common::NativeUtils>();
    native->QuitApplication();  // no host attached yet: dropped
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Warning, "Quit asked while no application"));
    EXPECT_TRUE(host.Step());

    quitPath_->Attach(&host);
    native->QuitApplication();
    EXPECT_TRUE(host.QuitRequested());
    EXPECT_FALSE(host.Step());
    EXPECT_FALSE(host.IsRunning());
    quitPath_->Attach(nullptr);
}

}  // namespace
}  // namespace Bunker
