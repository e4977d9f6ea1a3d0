// The mixer's callback with 16 resampled voices: one 1024-frame period at 48 kHz lasts
// 21.3 ms, and the goal is under a tenth of that.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SdlAudioDevice.h"

namespace {

void BM_AudioCallback16Voices(benchmark::State& state) {
    auto mixer = std::make_shared<Platform::AudioMixer>(48000);
    auto group = mixer->CreateGroup("SFX");
    mixer->ExposeParameter("SFXVolume", group);
    mixer->SetFloat("SFXVolume", -6.0F);
    std::vector<float> tone(44100 * 2);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] = 0.3F * std::sin(static_cast<float>(i) * 0.05F);
    }
    // A 44.1 kHz stereo clip, so every voice resamples even at pitch 1.
    auto clip = std::make_shared<Platform::AudioClip>("tone", 44100, 2, tone);
    std::vector<std::shared_ptr<Platform::AudioSource>> sources;
    for (int i = 0; i < 16; ++i) {
        auto source = mixer->CreateSource("voice");
        source->SetClip(clip);
        source->SetLoop(true);
        source->SetPitch(0.7F + 0.05F * static_cast<float>(i));
        source->SetOutputGroup(group);
        source->Play();
        sources.push_back(source);
    }
    const int frames = 1024;
    std::vector<float> stream(static_cast<std::size_t>(frames) * 2);
    for (auto _ : state) {
        Platform::SdlAudioDevice::Callback(mixer.get(),
                                           reinterpret_cast<std::uint8_t*>(stream.data()),
                                           static_cast<int>(stream.size() * sizeof(float)));
        benchmark::DoNotOptimize(stream.data());
    }
    const double periodSeconds = static_cast<double>(frames) / 48000.0;
    state.counters["period_ms"] = periodSeconds * 1000.0;
    // The share of the period one callback takes (goal: below 0.1).
    state.counters["period_share"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * periodSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AudioCallback16Voices);

}  // namespace
