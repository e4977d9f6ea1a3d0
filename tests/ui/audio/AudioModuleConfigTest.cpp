#include <gtest/gtest.h>

#include "platform/audio/NullAudioDevice.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"
#include "ui/audio/AudioModuleConfig.h"

namespace {

// A sound card that is not there.
class MissingDevice final : public Platform::IAudioDevice {
public:
    bool Start() override { return false; }
    void Stop() override {}
    bool IsRunning() const override { return false; }
};

class AudioModuleConfigTest : public TestSupport::LoopTest {};

TEST_F(AudioModuleConfigTest, ADeviceThatCannotStartIsReplacedBySilentPlayback) {
    auto config = std::make_shared<ZazeZode::UI::AudioModuleConfig>();
    config->Mixer = config->CreateMixer();
    config->Device = std::make_shared<MissingDevice>();
    Platform::LogCapture capture;
    Platform::ContainerBuilder builder;
    config->Register(builder, nullptr);
    std::shared_ptr<Platform::Container> container = builder.Build();

    ASSERT_NE(config->RunningDevice(), config->Device);
    EXPECT_TRUE(config->RunningDevice()->IsRunning());
    EXPECT_NE(dynamic_cast<Platform::NullAudioDevice*>(config->RunningDevice().get()), nullptr);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Warning, "did not start"));
}

TEST_F(AudioModuleConfigTest, AWorkingDeviceIsKept) {
    auto config = std::make_shared<ZazeZode::UI::AudioModuleConfig>();
    Platform::ContainerBuilder builder;
    config->Register(builder, nullptr);
    std::shared_ptr<Platform::Container> container = builder.Build();
    EXPECT_EQ(config->RunningDevice(), config->Device);
    EXPECT_TRUE(config->Device->IsRunning());
}

}  // namespace
