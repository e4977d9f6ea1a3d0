#include "platform/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

#include "platform/json/JsonError.h"

namespace Platform {

namespace {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.005;
};

struct Layer {
    Waveform waveform = Waveform::Sine;
    std::vector<double> frequencies;
    double step = 0.0;
    double slide = 1.0;
    double start = 0.0;
    double gain = 1.0;
    std::uint32_t seed = 1;
    Envelope envelope;
};

JsonError MemberError(std::string_view member, std::string reason) {
    JsonError error(std::move(reason));
    error.PrependMember(member);
    return error;
}

double Number(const JsonValue& object, std::string_view name, double fallback, double low,
              double high) {
    auto found = object.find(name);
    if (found == object.end()) return fallback;
    if (!found->is_number()) throw MemberError(name, "expected a number");
    const double value = found->get<double>();
    if (!(value >= low && value <= high)) {
        throw MemberError(name, "expected a number in [" + std::to_string(low) + ", " +
                                    std::to_string(high) + "]");
    }
    return value;
}

Waveform ReadWaveform(const JsonValue& object) {
    auto found = object.find("waveform");
    if (found == object.end()) return Waveform::Sine;
    if (!found->is_string()) throw MemberError("waveform", "expected a text");
    const std::string& text = found->get_ref<const std::string&>();
    if (text == "sine") return Waveform::Sine;
    if (text == "square") return Waveform::Square;
    if (text == "triangle") return Waveform::Triangle;
    if (text == "saw") return Waveform::Saw;
    if (text == "noise") return Waveform::Noise;
    throw MemberError("waveform", "unknown waveform \"" + text + "\"");
}

Envelope ReadEnvelope(const JsonValue& object) {
    Envelope envelope;
    auto found = object.find("envelope");
    if (found == object.end()) return envelope;
    if (!found->is_object()) throw MemberError("envelope", "expected an object");
    try {
        envelope.attack = Number(*found, "attack", envelope.attack, 0.0, 60.0);
        envelope.decay = Number(*found, "decay", envelope.decay, 0.0, 60.0);
        envelope.sustain = Number(*found, "sustain", envelope.sustain, 0.0, 1.0);
        envelope.release = Number(*found, "release", envelope.release, 0.0, 60.0);
    } catch (JsonError& error) {
        error.PrependMember("envelope");
        throw;
    }
    return envelope;
}

Layer ReadLayer(const JsonValue& object, double duration) {
    if (!object.is_object()) throw JsonError("expected an object");
    Layer layer;
    layer.waveform = ReadWaveform(object);
    auto frequencies = object.find("frequencies");
    if (frequencies == object.end()) {
        layer.frequencies.push_back(Number(object, "frequency", 440.0, 0.0, 20000.0));
    } else {
        if (!frequencies->is_array() || frequencies->empty() || frequencies->size() > 4096) {
            throw MemberError("frequencies", "expected a list of 1 to 4096 numbers");
        }
        for (std::size_t i = 0; i < frequencies->size(); ++i) {
            const JsonValue& value = (*frequencies)[i];
            if (!value.is_number() || !(value.get<double>() >= 0.0) ||
                value.get<double>() > 20000.0) {
                JsonError error("expected a frequency in [0, 20000]");
                error.PrependIndex(i);
                error.PrependMember("frequencies");
                throw error;
            }
            layer.frequencies.push_back(value.get<double>());
        }
    }
    layer.start = Number(object, "start", 0.0, 0.0, duration);
    layer.step =
        Number(object, "step", (duration - layer.start) / layer.frequencies.size(), 0.0005, 60.0);
    layer.slide = Number(object, "slide", 1.0, 0.01, 100.0);
    layer.gain = Number(object, "gain", 1.0, 0.0, 1.0);
    layer.seed = static_cast<std::uint32_t>(Number(object, "seed", 1.0, 0.0, 4294967295.0));
    layer.envelope = ReadEnvelope(object);
    return layer;
}

// An envelope's phases fitted into one note's length: made once a note, not once a sample.
struct FittedEnvelope {
    double attack;
    double decay;
    double release;
    double sustain;
    double held;  // the level between the decay and the release
};

FittedEnvelope FitEnvelope(const Envelope& envelope, double length) {
    double attack = envelope.attack;
    double decay = envelope.decay;
    double release = envelope.release;
    const double total = attack + decay + release;
    if (total > length && total > 0.0) {
        const double scale = length / total;
        attack *= scale;
        decay *= scale;
        release *= scale;
    }
    const double held = decay > 0.0 || envelope.sustain < 1.0 ? envelope.sustain : 1.0;
    return {attack, decay, release, envelope.sustain, held};
}

double EnvelopeAt(const FittedEnvelope& envelope, double t, double length) {
    double level = 1.0;
    if (t < envelope.attack) {
        level = t / envelope.attack;
    } else if (t < envelope.attack + envelope.decay) {
        level = 1.0 - (1.0 - envelope.sustain) * (t - envelope.attack) / envelope.decay;
    } else {
        level = envelope.held;
    }
    const double untilEnd = length - t;
    if (untilEnd < envelope.release) level *= untilEnd / envelope.release;
    return level;
}

// One note's samples added into out, for one waveform: the switch and what stays the same
// for the whole note are out of the loop.
template <Waveform kWave, class NextNoise>
void RenderNote(const Layer& layer, double frequency, int sampleRate, std::size_t count,
                double length, float* out, NextNoise& nextNoise) {
    const FittedEnvelope envelope = FitEnvelope(layer.envelope, length);
    const bool slides = layer.slide != 1.0;
    // A power of 1 is exactly 1: most notes do not slide, and the power is the dearest step of
    // a sample.
    const double steady = frequency / sampleRate;
    double phase = 0.0;
    float held = nextNoise();
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double advance =
            slides ? frequency * std::pow(layer.slide, t / length) / sampleRate : steady;
        float wave = 0.0F;
        const auto fraction = static_cast<float>(phase - std::floor(phase));
        if constexpr (kWave == Waveform::Sine) {
            wave = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        } else if constexpr (kWave == Waveform::Square) {
            wave = fraction < 0.5F ? 1.0F : -1.0F;
        } else if constexpr (kWave == Waveform::Triangle) {
            wave = 4.0F * std::fabs(fraction - 0.5F) - 1.0F;
        } else if constexpr (kWave == Waveform::Saw) {
            wave = 2.0F * fraction - 1.0F;
        } else {
            if (frequency <= 0.0) {
                wave = nextNoise();
            } else {
                if (std::floor(phase + advance) > std::floor(phase)) held = nextNoise();
                wave = held;
            }
        }
        phase += advance;
        out[i] += wave * static_cast<float>(EnvelopeAt(envelope, t, length) * layer.gain);
    }
}

void RenderLayer(const Layer& layer, int sampleRate, std::vector<float>& out) {
    std::uint32_t noise = layer.seed * 2654435761U + 12345U;
    auto nextNoise = [&noise] {
        noise = noise * 1664525U + 1013904223U;
        return static_cast<float>(noise >> 8) / static_cast<float>(1U << 23) - 1.0F;
    };
    const std::size_t total = out.size();
    for (std::size_t note = 0; note < layer.frequencies.size(); ++note) {
        const double frequency = layer.frequencies[note];
        const double noteStart = layer.start + layer.step * static_cast<double>(note);
        const auto first = static_cast<std::size_t>(std::llround(noteStart * sampleRate));
        if (first >= total) break;
        if (frequency <= 0.0 && layer.waveform != Waveform::Noise) continue;  // a rest
        const std::size_t count = std::min(
            static_cast<std::size_t>(std::llround(layer.step * sampleRate)), total - first);
        const double length = static_cast<double>(count) / sampleRate;
        float* notes = out.data() + first;
        switch (layer.waveform) {
            case Waveform::Sine:
                RenderNote<Waveform::Sine>(layer, frequency, sampleRate, count, length, notes,
                                           nextNoise);
                break;
            case Waveform::Square:
                RenderNote<Waveform::Square>(layer, frequency, sampleRate, count, length, notes,
                                             nextNoise);
                break;
            case Waveform::Triangle:
                RenderNote<Waveform::Triangle>(layer, frequency, sampleRate, count, length, notes,
                                               nextNoise);
                break;
            case Waveform::Saw:
                RenderNote<Waveform::Saw>(layer, frequency, sampleRate, count, length, notes,
                                          nextNoise);
                break;
            case Waveform::Noise:
                RenderNote<Waveform::Noise>(layer, frequency, sampleRate, count, length, notes,
                                            nextNoise);
                break;
        }
    }
}

}  // namespace

std::shared_ptr<AudioClip> RenderToneClip(const JsonValue& descriptor, std::string name) {
    if (!descriptor.is_object()) throw JsonError("expected a sound descriptor object");
    if (descriptor.find("duration") == descriptor.end()) {
        throw MemberError("duration", "a sound needs a duration");
    }
    const double duration = Number(descriptor, "duration", 0.0, 0.001, 60.0);
    const int sampleRate = static_cast<int>(Number(descriptor, "sampleRate", 48000, 8000, 96000));
    const double gain = Number(descriptor, "gain", 0.5, 0.0, 1.0);

    std::vector<Layer> layers;
    auto list = descriptor.find("layers");
    if (list == descriptor.end()) {
        layers.push_back(ReadLayer(descriptor, duration));
    } else {
        if (!list->is_array() || list->size() > 64) {
            throw MemberError("layers", "expected a list of at most 64 layers");
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            try {
                layers.push_back(ReadLayer((*list)[i], duration));
            } catch (JsonError& error) {
                error.PrependIndex(i);
                error.PrependMember("layers");
                throw;
            }
        }
    }

    std::vector<float> samples(static_cast<std::size_t>(std::llround(duration * sampleRate)), 0.0F);
    for (const Layer& layer : layers) RenderLayer(layer, sampleRate, samples);
    for (float& sample : samples)
        sample = std::clamp(sample * static_cast<float>(gain), -1.0F, 1.0F);
    return std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::move(samples));
}

}  // namespace Platform
