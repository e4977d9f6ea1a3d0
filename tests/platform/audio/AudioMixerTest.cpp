#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "tests/support/LoopFixture.h"

namespace Platform {
namespace {

constexpr int kRate = 1000;  // small, so expected frames are easy to write down

std::shared_ptr<AudioClip> Clip(std::vector<float> samples, int rate = kRate, int channels = 1) {
    return std::make_shared<AudioClip>("test", rate, channels, std::move(samples));
}

// Left channel of the next frames the mixer produces.
std::vector<float> MixLeft(AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer.Mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) left.push_back(out[static_cast<std::size_t>(i) * 2]);
    return left;
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5) << "frame " << i;
    }
}

TEST(Decibels, ConvertsToGainWithASilentFloor) {
    struct Case {
        float decibels;
        float gain;
    };
    for (const Case& c :
         {Case{0.0F, 1.0F}, Case{-6.0206F, 0.5F}, Case{-20.0F, 0.1F}, Case{-80.0F, 0.0F},
          Case{-120.0F, 0.0F}, Case{NAN, 0.0F}, Case{6.0206F, 2.0F}, Case{60.0F, 10.0F}}) {
        EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, 1e-4) << c.decibels << " dB";
    }
    EXPECT_NEAR(GainToDecibels(0.5F), -6.0206F, 1e-3);
    EXPECT_EQ(GainToDecibels(0.0F), kSilentDecibels);
}

TEST(AudioMixer, GroupGainsMultiplyUpToTheMaster) {
    AudioMixer mixer(kRate);
    auto music = mixer.CreateGroup("Music");
    ASSERT_TRUE(mixer.ExposeParameter("MusicVolume", music));
    EXPECT_FALSE(mixer.ExposeParameter("MusicVolume", music));
    EXPECT_EQ(mixer.CreateGroup("Music"), music);

    auto source = mixer.CreateSource("s");
    source->SetClip(Clip(std::vector<float>(100, 0.8F)));
    source->SetOutputGroup(music);
    source->SetVolume(0.5F);
    source->Play();
    ExpectNear(MixLeft(mixer, 2), {0.4F, 0.4F});

    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -6.0206F));
    mixer.Master()->SetVolumeDecibels(-6.0206F);
    ExpectNear(MixLeft(mixer, 1), {0.1F});
    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0.0F));
    EXPECT_FALSE(mixer.GetFloat("NoSuchVolume").has_value());

    mixer.SetFloat("MusicVolume", -80.0F);
    ExpectNear(MixLeft(mixer, 1), {0.0F});
    // Silent, yet the clip goes on: it has moved 4 frames, not 3.
    EXPECT_NEAR(source->Time(), 4.0 / kRate, 1e-9);
}

TEST(AudioMixer, PitchResamplesByLinearInterpolation) {
    struct Case {
        float pitch;
        int clipRate;
        int mixerRate;
        std::vector<float> expected;
    };
    const std::vector<float> ramp{0.0F, 0.1F, 0.2F, 0.3F, 0.4F, 0.5F, 0.6F, 0.7F};
    for (const Case& c : {Case{1.0F, kRate, kRate, {0.0F, 0.1F, 0.2F, 0.3F}},
                          Case{2.0F, kRate, kRate, {0.0F, 0.2F, 0.4F, 0.6F}},
                          Case{0.5F, kRate, kRate, {0.0F, 0.05F, 0.1F, 0.15F}},
                          // a clip at half the mixer's rate keeps its own speed
                          Case{1.0F, kRate, kRate * 2, {0.0F, 0.05F, 0.1F, 0.15F}},
                          Case{1.5F, kRate * 2, kRate, {0.0F, 0.3F, 0.6F, 0.0F}},
                          Case{0.0F, kRate, kRate, {0.0F, 0.0F, 0.0F, 0.0F}}}) {
        AudioMixer mixer(c.mixerRate);
        auto source = mixer.CreateSource("s");
        source->SetClip(Clip(ramp, c.clipRate));
        source->SetPitch(c.pitch);
        source->Play();
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " clip rate " << c.clipRate);
        ExpectNear(MixLeft(mixer, 4), c.expected);
    }
}

TEST(AudioMixer, LoopingWrapsAcrossTheSeamAndAPlainClipEnds) {
    AudioMixer mixer(kRate);
    auto looped = mixer.CreateSource("looped");
    looped->SetClip(Clip({0.1F, 0.2F, 0.3F, 0.4F}));
    looped->SetLoop(true);
    looped->SetPitch(1.5F);
    looped->Play();
    // Positions 0, 1.5, 3, then 4.5 wraps to 0.5, then 2.
    ExpectNear(MixLeft(mixer, 5), {0.1F, 0.25F, 0.4F, 0.15F, 0.3F});
    EXPECT_TRUE(looped->IsPlaying());

    looped->Stop();
    auto once = mixer.CreateSource("once");
    once->SetClip(Clip({0.1F, 0.2F, 0.3F}));
    once->Play();
    ExpectNear(MixLeft(mixer, 5), {0.1F, 0.2F, 0.3F, 0.0F, 0.0F});
    EXPECT_FALSE(once->IsPlaying());
}

TEST(AudioMixer, OneShotsOverlapAndStereoKeepsItsSides) {
    AudioMixer mixer(kRate);
    auto source = mixer.CreateSource("s");
    source->SetVolume(0.5F);
    source->PlayOneShot(Clip({0.4F, 0.4F}), 1.0F);
    source->PlayOneShot(Clip({0.2F, -0.6F, 0.2F, -0.6F}, kRate, 2), 0.5F);
    EXPECT_EQ(source->OneShotCount(), 2U);
    std::vector<float> out(6);
    mixer.Mix(out.data(), 3);
    ExpectNear(out, {0.25F, 0.05F, 0.25F, 0.05F, 0.0F, 0.0F});
    EXPECT_EQ(source->OneShotCount(), 0U);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioMixer, ClipsTheSumAndForgetsDroppedSources) {
    AudioMixer mixer(kRate);
    auto first = mixer.CreateSource("a");
    auto second = mixer.CreateSource("b");
    for (auto* source : {&first, &second}) {
        (*source)->SetClip(Clip({0.7F, -0.7F}));
        (*source)->Play();
    }
    ExpectNear(MixLeft(mixer, 2), {1.0F, -1.0F});
    second.reset();
    EXPECT_EQ(mixer.SourceCount(), 1U);
}

TEST(AudioSource, KeepsItsParametersInRange) {
    AudioMixer mixer(kRate);
    auto source = mixer.CreateSource("s");
    source->SetVolume(1.5F);
    EXPECT_EQ(source->Volume(), 1.0F);
    source->SetVolume(-1.0F);
    EXPECT_EQ(source->Volume(), 0.0F);
    source->SetPitch(10.0F);
    EXPECT_EQ(source->Pitch(), AudioSource::kMaxPitch);
    source->SetPitch(NAN);
    EXPECT_EQ(source->Pitch(), 0.0F);
    source->Play();  // no clip: nothing starts
    EXPECT_FALSE(source->IsPlaying());
    for (std::size_t i = 0; i < AudioSource::kMaxOneShots + 4; ++i) {
        source->PlayOneShot(Clip({0.1F}));
    }
    EXPECT_EQ(source->OneShotCount(), AudioSource::kMaxOneShots);
}

TEST(AudioClip, RefusesMalformedPcm) {
    EXPECT_THROW(AudioClip("a", 100, 1, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("a", kRate, 3, {0, 0, 0}), std::invalid_argument);
    EXPECT_THROW(AudioClip("a", kRate, 2, {0, 0, 0}), std::invalid_argument);
    EXPECT_DOUBLE_EQ(AudioClip("a", kRate, 2, std::vector<float>(1000)).Length(), 0.5);
}

class NullAudioDeviceTest : public TestSupport::LoopTest {};

TEST_F(NullAudioDeviceTest, FollowsTheFrameTimeAndCarriesFractions) {
    auto mixer = std::make_shared<AudioMixer>(kRate);
    auto source = mixer->CreateSource("s");
    source->SetClip(Clip(std::vector<float>(600, 0.5F)));
    source->Play();
    NullAudioDevice device(mixer);
    device.SetCapture(true);

    device.Advance(0.0015);  // 1.5 frames: one now, the half carried
    EXPECT_EQ(device.FramesRendered(), 1U);
    device.Advance(0.0015);
    EXPECT_EQ(device.FramesRendered(), 3U);

    ASSERT_TRUE(device.Start());
    Frames(2);  // 0.5 s of frames
    EXPECT_EQ(device.FramesRendered(), 503U);
    EXPECT_TRUE(source->IsPlaying());
    Frame();
    EXPECT_FALSE(source->IsPlaying()) << "the 0.6 s clip ended in simulated time";
    ASSERT_EQ(device.Captured().size(), 753U * 2);
    EXPECT_FLOAT_EQ(device.Captured()[599 * 2], 0.5F);
    EXPECT_FLOAT_EQ(device.Captured()[600 * 2], 0.0F);

    device.Stop();
    Frame();
    EXPECT_EQ(device.FramesRendered(), 753U);
}

TEST(AudioMixer, AdvancingMovesSourcesOnAsMixingDoes) {
    // A looped clip at an awkward pitch, a one-shot that ends, a muted loop: the same places.
    struct Pair {
        AudioMixer mixer{kRate};
        std::shared_ptr<AudioSource> loop = mixer.CreateSource("loop");
        std::shared_ptr<AudioSource> muted = mixer.CreateSource("muted");
        Pair() {
            loop->SetClip(Clip(std::vector<float>(97, 0.25F)));
            loop->SetLoop(true);
            loop->SetPitch(1.37F);
            loop->Play();
            loop->PlayOneShot(Clip(std::vector<float>(150, 0.5F)), 0.5F);
            muted->SetClip(Clip(std::vector<float>(61, 0.5F)));
            muted->SetLoop(true);
            muted->SetVolume(0.0F);
            muted->SetPitch(0.7F);
            muted->Play();
        }
    };
    Pair mixed;
    Pair advanced;
    std::vector<float> out(2 * 64);
    for (int block : {64, 17, 64, 1, 33, 64}) {
        mixed.mixer.Mix(out.data(), block);
        advanced.mixer.Advance(block);
        EXPECT_EQ(advanced.loop->Time(), mixed.loop->Time()) << block;
        EXPECT_EQ(advanced.muted->Time(), mixed.muted->Time()) << block;
        EXPECT_EQ(advanced.loop->OneShotCount(), mixed.loop->OneShotCount()) << block;
    }
    EXPECT_EQ(advanced.loop->OneShotCount(), 0U);
    EXPECT_TRUE(advanced.loop->IsPlaying());
}

TEST_F(NullAudioDeviceTest, WithoutCaptureSourcesStillEnd) {
    auto mixer = std::make_shared<AudioMixer>(kRate);
    auto source = mixer->CreateSource("s");
    source->SetClip(Clip(std::vector<float>(600, 0.5F)));
    source->Play();
    NullAudioDevice device(mixer);
    device.Advance(0.5995);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->Time(), 0.599);
    device.Advance(0.001);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(device.Captured().empty());
}

}  // namespace
}  // namespace Platform
