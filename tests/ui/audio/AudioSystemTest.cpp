#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/async/CompletionSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"
#include "ui/audio/AudioSystem.h"
#include "ui/audio/AudioUtils.h"

namespace ZazeZode::UI {
namespace {

using Platform::AudioClip;

class FakeSettings final : public Core::ISettingsManager {
public:
    Platform::ReactiveProperty<bool>& Music() override { return music_; }
    Platform::ReactiveProperty<bool>& Sound() override { return sound_; }
    Platform::ReactiveProperty<bool>& Vibration() override { return vibration_; }
    Platform::ReactiveProperty<bool>& EnhancedFPS() override { return fps_; }
    Platform::ReactiveProperty<bool>& EnhancedQuality() override { return quality_; }

private:
    Platform::ReactiveProperty<bool> music_{false};
    Platform::ReactiveProperty<bool> sound_{false};
    Platform::ReactiveProperty<bool> vibration_{false};
    Platform::ReactiveProperty<bool> fps_{false};
    Platform::ReactiveProperty<bool> quality_{false};
};

class FixedClips final : public Platform::IAudioClipProvider {
public:
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    // Keys whose LoadClip waits for Decoded.
    std::set<std::string, std::less<>> late;

    std::shared_ptr<AudioClip> GetClip(std::string_view key) override {
        auto found = clips.find(key);
        return found == clips.end() ? nullptr : found->second;
    }
    Platform::Task<std::shared_ptr<AudioClip>> LoadClip(std::string key) override {
        if (!late.contains(key)) co_return GetClip(key);
        Platform::Task<std::shared_ptr<AudioClip>> decoded = decoding_[key].GetTask();
        co_return co_await std::move(decoded);
    }
    void Decoded(const std::string& key) { decoding_[key].TrySetResult(GetClip(key)); }

private:
    std::map<std::string, Platform::CompletionSource<std::shared_ptr<AudioClip>>> decoding_;
};

std::shared_ptr<AudioClip> Constant(double seconds) {
    return std::make_shared<AudioClip>(
        "constant", 1000, 1, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.5F));
}

std::string Row(const std::string& id, const std::string& prefix, const std::string& refs,
                int channel) {
    std::string components = R"({"$type": "ZazeZode.UI.AudioReferencesComponent, ZazeZode.UI",
        "audioReferences": [)" +
                             refs + "]}";
    if (channel >= 0) {
        components += R"(, {"$type": "ZazeZode.UI.AudioChannelComponent, ZazeZode.UI",
            "Channel": )" +
                      std::to_string(channel) + "}";
    }
    return R"({"Id": ")" + id + R"(", "Prefix": ")" + prefix + R"(", "Title": ")" + id +
           R"(", "components": [)" + components + "]}";
}

class AudioSystemTest : public TestSupport::LoopTest {
protected:
    void Start(bool withSettings = true) {
        config_ = std::make_shared<AudioConfig>();
        config_->LoadFromJSON(R"({"config": {}, "data": [)" + Row("ui", "UI/", R"("a/short")", 3) +
                              "," + Row("sfx", "SFX/", R"("a/short")", 2) + "," +
                              Row("music", "Music/", R"("a/music")", 1) + "," +
                              Row("music2", "Music/", R"("a/music2")", 1) + "," +
                              Row("loop", "SFX/", R"("a/loop")", 2) + "," +
                              Row("empty", "SFX/", "", 2) + "," +
                              Row("nochannel", "SFX/", R"("a/short")", -1) + "]}");
        Platform::Forget(config_->Init());
        clips_ = std::make_shared<FixedClips>();
        clips_->clips = {{"a/short", Constant(0.25)},
                         {"a/music", Constant(2.0)},
                         {"a/music2", Constant(2.0)},
                         {"a/loop", Constant(0.1)}};
        module_ = std::make_shared<AudioModuleConfig>();
        module_->Mixer = module_->CreateMixer();
        device_ = std::make_shared<Platform::NullAudioDevice>(module_->Mixer);
        module_->Device = device_;
        module_->Clips = clips_;

        Platform::ContainerBuilder builder;
        builder.RegisterInstance(config_);
        if (withSettings) builder.RegisterInstance(settings_).As<Core::ISettingsManager>();
        module_->Register(builder, nullptr);
        container_ = builder.Build();
        system_ = container_->Resolve<AudioSystem>();
        ASSERT_EQ(container_->Resolve<Core::IAudioSystem>().get(), system_.get());
        Platform::Forget(system_->Init());
    }

    float Param(const char* name) const { return *module_->Mixer->GetFloat(name); }
    // The loudest sample the device has rendered since the last call.
    float Peak() {
        float peak = 0.0F;
        for (float sample : device_->Captured()) peak = std::max(peak, std::fabs(sample));
        device_->ClearCaptured();
        return peak;
    }

    std::shared_ptr<FakeSettings> settings_ = std::make_shared<FakeSettings>();
    std::shared_ptr<AudioConfig> config_;
    std::shared_ptr<FixedClips> clips_;
    std::shared_ptr<AudioModuleConfig> module_;
    std::shared_ptr<Platform::NullAudioDevice> device_;
    std::shared_ptr<Platform::Container> container_;
    std::shared_ptr<AudioSystem> system_;
};

TEST_F(AudioSystemTest, LoopHandlesCountUpAndStoppedSourcesAreReused) {
    Start();
    EXPECT_EQ(system_->PlayLoop("loop"), 0);
    EXPECT_EQ(system_->PlayLoop("loop"), 1);
    std::shared_ptr<Platform::AudioSource> first = system_->GetLoopSource(0);
    EXPECT_EQ(first->Name(), "LoopSource_0");
    EXPECT_EQ(system_->GetLoopSource(1)->Name(), "LoopSource_1");

    system_->StopLoop(0, 1.0F, 0.0F);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(first->Clip(), nullptr);
    EXPECT_FALSE(first->Loop());
    EXPECT_EQ(system_->PooledLoopSourceCount(), 1U);

    EXPECT_EQ(system_->PlayLoop("loop", 0.5F, 1.25F), 2);
    EXPECT_EQ(system_->GetLoopSource(2), first) << "the pooled source plays again";
    EXPECT_EQ(system_->PooledLoopSourceCount(), 0U);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(first->Loop());
    EXPECT_EQ(first->Volume(), 0.5F);
    EXPECT_EQ(system_->GetLoopPitch(2), 1.25F);
    EXPECT_EQ(first->OutputGroup(), system_->GetGroup(Core::AudioChannel::SFX));

    Platform::LogCapture log;
    for (const char* key : {"", "missing", "empty", "nochannel"}) {
        EXPECT_EQ(system_->PlayLoop(key), -1) << key;
    }
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error).size(), 1U) << "the entry without channel";
    EXPECT_EQ(system_->PlayLoop("loop"), 3) << "a play that failed takes no handle";

    // Handles that were stopped or never given out do nothing.
    system_->StopLoop(0, 1.0F, 0.5F);
    system_->SetLoopPitch(0, 2.0F);
    system_->SetLoopPitch(99, 2.0F);
    EXPECT_FALSE(system_->GetLoopPitch(0).has_value());
    EXPECT_FALSE(system_->GetLoopPitch(-1).has_value());
    EXPECT_EQ(system_->ActiveLoopCount(), 3U);
}

TEST_F(AudioSystemTest, StopLoopGlidesThenPoolsTheSourceAtPitchOne) {
    Start();
    const int handle = system_->PlayLoop("loop");
    std::shared_ptr<Platform::AudioSource> source = system_->GetLoopSource(handle);
    system_->StopLoop(handle, 0.5F, 0.5F);
    Frame();
    EXPECT_FLOAT_EQ(*system_->GetLoopPitch(handle), 0.75F);
    EXPECT_TRUE(source->IsPlaying());
    Frame();
    EXPECT_FALSE(system_->GetLoopPitch(handle).has_value());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Pitch(), 1.0F);
    EXPECT_EQ(system_->PooledLoopSourceCount(), 1U);
}

TEST_F(AudioSystemTest, ASecondStopReplacesTheRunningGlide) {
    Start();
    const int handle = system_->PlayLoop("loop");
    system_->StopLoop(handle, 0.5F, 0.5F);
    Frame();
    system_->StopLoop(handle, 2.0F, 1.0F);
    system_->SetLoopPitch(handle, 0.75F);  // the glide goes on from its own start
    Frame();
    EXPECT_FLOAT_EQ(*system_->GetLoopPitch(handle), 1.0625F);
    Frames(2);
    EXPECT_TRUE(system_->GetLoopPitch(handle).has_value()) << "the first glide's end is past";
    Frame();
    EXPECT_FALSE(system_->GetLoopPitch(handle).has_value());
    EXPECT_EQ(system_->PooledLoopSourceCount(), 1U);
}

TEST_F(AudioSystemTest, StartsMutedThenFollowsTheSavedSettings) {
    Start();
    const int handle = system_->PlayLoop("loop");
    ASSERT_GE(handle, 0);
    device_->SetCapture(true);
    // Both switches still hold false when the system starts: both groups head for -80 dB.
    Frame(0.15);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), -75.0F) << "out-quart";
    EXPECT_FLOAT_EQ(Param("SFXVolume"), -5.0F) << "in-quart";
    Frame(0.15);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), -80.0F);
    EXPECT_FLOAT_EQ(Param("SFXVolume"), -80.0F);
    Peak();
    Frame();
    EXPECT_EQ(Peak(), 0.0F) << "the loop on the muted SFX group is silent";

    // The settings module then applies the saved switches.
    settings_->Music().SetValue(true);
    settings_->Sound().SetValue(true);
    Frame(0.15);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), -5.0F);
    Frame(0.15);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), 0.0F);
    EXPECT_FLOAT_EQ(Param("SFXVolume"), 0.0F);
    Peak();
    Frame();
    EXPECT_FLOAT_EQ(Peak(), 0.5F);

    // Switching back while a fade runs: the newer one wins.
    settings_->Music().SetValue(false);
    Frame(0.15);
    settings_->Music().SetValue(true);
    Frames(2);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), 0.0F);
}

TEST_F(AudioSystemTest, WithoutSettingsTheVolumesStayAsAuthored) {
    Start(false);
    Frames(4);
    EXPECT_EQ(Param("MusicVolume"), 0.0F);
    EXPECT_EQ(Param("SFXVolume"), 0.0F);
    system_->SetMusicEnabled(false);
    Frames(2);
    EXPECT_EQ(Param("MusicVolume"), -80.0F);
    EXPECT_EQ(AudioSystem::GetVolume(true), 0.0F);
}

TEST_F(AudioSystemTest, OneShotsHoldTheirPitchForTheClipsLength) {
    Start();
    auto sfx = system_->GetChannelSource(Core::AudioChannel::SFX);
    auto ui = system_->GetChannelSource(Core::AudioChannel::UI);
    EXPECT_EQ(sfx->OutputGroup(), module_->Mixer->FindGroup("SFX"));
    EXPECT_EQ(ui->OutputGroup(), module_->Mixer->FindGroup("SFX"));
    EXPECT_EQ(system_->GetChannelSource(Core::AudioChannel::None), nullptr);
    EXPECT_EQ(system_->GetGroup(Core::AudioChannel::None), nullptr);

    Platform::Task<> play = system_->PlayAsync("sfx", 1.0F, 2.0F);
    system_->Play("ui", 1.0F, 0.5F);
    EXPECT_EQ(sfx->Pitch(), 2.0F);
    EXPECT_EQ(ui->Pitch(), 0.5F);
    EXPECT_EQ(sfx->OneShotCount(), 1U);
    EXPECT_EQ(ui->OneShotCount(), 1U);
    EXPECT_FALSE(play.IsCompletedSuccessfully());
    Frame();  // the clip's 0.25 s
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(sfx->Pitch(), 1.0F);
    EXPECT_EQ(ui->Pitch(), 1.0F);

    EXPECT_TRUE(system_->PlayAsync("missing").IsCompletedSuccessfully());
    EXPECT_TRUE(system_->PlayAsync("empty").IsCompletedSuccessfully());
}

TEST_F(AudioSystemTest, MusicCrossFadesAndLeavesAPlayingClipAlone) {
    Start();
    auto music = system_->GetChannelSource(Core::AudioChannel::Music);
    EXPECT_TRUE(music->Loop());
    EXPECT_EQ(music->OutputGroup(), system_->GetGroup(Core::AudioChannel::Music));
    EXPECT_TRUE(system_->PlayAsync("music").IsCompletedSuccessfully()) << "completes at once";
    Frames(2);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5F);
    EXPECT_FALSE(music->IsPlaying());
    Frames(2);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), clips_->clips["a/music"]);
    Frames(4);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0F);

    system_->Play("music");
    Frames(2);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0F) << "the same clip plays on untouched";

    system_->Play("music2");
    Frames(2);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5F);
    // Asked for while it still plays under the fade-out, the old clip changes nothing: the
    // fade goes on to the newer one.
    system_->Play("music");
    Frames(2);
    EXPECT_EQ(music->Clip(), clips_->clips["a/music2"]);
    Frames(4);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0F);
}

// A loop or the music whose clip still decodes starts once it is decoded, as it would have
// at once; a loop stopped meanwhile stays silent, and one whose clip fails is let go.
TEST_F(AudioSystemTest, SoundsStillDecodingStartWhenDecoded) {
    Start();
    clips_->late = {"a/loop", "a/music2"};
    const int waiting = system_->PlayLoop("loop", 0.5F, 1.25F);
    ASSERT_EQ(waiting, 0) << "the handle is given at once";
    std::shared_ptr<Platform::AudioSource> source = system_->GetLoopSource(waiting);
    EXPECT_FALSE(source->IsPlaying());
    const int stopped = system_->PlayLoop("loop");
    std::shared_ptr<Platform::AudioSource> pooled = system_->GetLoopSource(stopped);
    system_->StopLoop(stopped, 1.0F, 0.0F);
    Platform::Task<> music = system_->PlayAsync("music2");
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(music.IsCompleted());

    clips_->Decoded("a/loop");
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->Clip(), clips_->clips["a/loop"]);
    EXPECT_EQ(source->Volume(), 0.5F);
    EXPECT_EQ(source->Pitch(), 1.25F);
    EXPECT_FALSE(pooled->IsPlaying());
    EXPECT_EQ(pooled->Clip(), nullptr);
    EXPECT_EQ(system_->ActiveLoopCount(), 1U);

    clips_->Decoded("a/music2");
    EXPECT_TRUE(music.IsCompletedSuccessfully());
    Frames(4);
    auto channel = system_->GetChannelSource(Core::AudioChannel::Music);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(channel->Clip(), clips_->clips["a/music2"]);

    clips_->late = {"a/music"};
    clips_->clips.erase("a/music");
    const int failing = system_->PlayLoop("music");
    clips_->Decoded("a/music");
    EXPECT_FALSE(system_->GetLoopSource(failing)) << "a clip that fails lets its loop go";
    EXPECT_EQ(system_->ActiveLoopCount(), 1U);
}

TEST_F(AudioSystemTest, AudioUtilsForwardsToTheStartedSystemWithPitchOne) {
    Start();
    const int handle = AudioUtils::PlayLoop("loop", 0.5F);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(system_->GetLoopPitch(handle), 1.0F);
    EXPECT_EQ(system_->GetLoopSource(handle)->Volume(), 0.5F);
    AudioUtils::StopLoop(handle, 1.0F, 0.0F);
    EXPECT_EQ(system_->ActiveLoopCount(), 0U);
    AudioUtils::Play("sfx");
    EXPECT_EQ(system_->GetChannelSource(Core::AudioChannel::SFX)->OneShotCount(), 1U);
    Frame();  // the one-shot's wait ends before the loop does
}

}  // namespace
}  // namespace ZazeZode::UI
