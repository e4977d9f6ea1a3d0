#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/screens/IBaseScreen.h"
#include "ui/audio/ScreenAudioController.h"

namespace ZazeZode::UI {
namespace {

class RecordingAudio final : public Core::IAudioSystem {
public:
    std::vector<std::string> played;

    Platform::Task<> Init() override { co_return; }
    std::shared_ptr<Platform::AudioGroup> GetGroup(Core::AudioChannel) override { return {}; }
    Platform::Task<> PlayAsync(Core::AudioKey key, float volumeScale, float pitch) override {
        played.push_back(key.ToString() + "@" + std::to_string(volumeScale).substr(0, 3) + "/" +
                         std::to_string(pitch).substr(0, 3));
        co_return;
    }
    int PlayLoop(Core::AudioKey, float, float) override { return -1; }
    void StopLoop(int, float, float) override {}
    void SetLoopPitch(int, float) override {}
    std::optional<float> GetLoopPitch(int) const override { return std::nullopt; }
};

// Shows as the screen system drives a screen: every behaviour's Init, then every PostInit;
// hiding releases the screen's disposables.
class FakeScreen final : public Core::IBaseScreen {
public:
    Platform::CompositeDisposable disp;
    std::vector<Core::IScreenBehavior*> behaviours;
    bool showed = false;

    Core::ScreenKey ScreenKey() const override { return Core::ScreenKey("screen"); }
    Core::OrderKey OrderKey() const override { return Core::OrderKey("order"); }
    bool IsShowed() const override { return showed; }
    void InjectParams(std::shared_ptr<const Core::IScreenParams>) override {}
    Platform::Task<> Prepare() override { co_return; }
    Platform::Task<> Show(bool) override {
        for (Core::IScreenBehavior* behaviour : behaviours) co_await behaviour->Init();
        for (Core::IScreenBehavior* behaviour : behaviours) behaviour->PostInit();
        showed = true;
    }
    Platform::Task<> Hide(bool) override {
        disp.Clear();
        showed = false;
        co_return;
    }
    Platform::Task<> OnFocused() override { co_return; }
    Platform::Task<> OnFocusLost() override { co_return; }
};

TEST(ScreenAudioController, PlaysMusicOnShowThenTheShowAndHideSounds) {
    auto audio = std::make_shared<RecordingAudio>();
    FakeScreen screen;
    auto controller = std::make_unique<ScreenAudioController>();
    controller->musicKey = "music";
    controller->showSound = "show";
    controller->hideSound = "hide";
    controller->Construct(audio, &screen.disp);
    screen.behaviours.push_back(controller.get());

    Platform::Forget(screen.Show(false));
    EXPECT_EQ(audio->played, (std::vector<std::string>{"music@1.0/1.0", "show@1.0/1.0"}));
    Platform::Forget(screen.Hide(false));
    Platform::Forget(screen.Show(false));
    EXPECT_EQ(audio->played.size(), 5U) << "every show plays again";
    EXPECT_EQ(audio->played[2], "hide@1.0/1.0");

    controller.reset();
    Platform::Forget(screen.Hide(false));
    EXPECT_EQ(audio->played.size(), 5U) << "a controller already gone plays nothing";
}

}  // namespace
}  // namespace ZazeZode::UI
