#include "platform/audio/ClipDecoder.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/audio/ToneSynth.h"
#include "platform/json/Json.h"

namespace Platform {

namespace {

bool LooksLikeJson(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) {
        if (byte == ' ' || byte == '\n' || byte == '\r' || byte == '\t') continue;
        return byte == '{';
    }
    return false;
}

std::shared_ptr<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string name) {
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        throw std::runtime_error("clip " + name + " is too large");
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) throw std::runtime_error(SDL_GetError());
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(stream, 1, &format, &buffer, &length) == nullptr) {
        throw std::runtime_error("clip " + name + " is not a WAV file: " + SDL_GetError());
    }
    const int channels = format.channels >= 2 ? 2 : 1;
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(channels), format.freq) < 0) {
        SDL_FreeWAV(buffer);
        throw std::runtime_error("clip " + name + ": " + SDL_GetError());
    }
    std::vector<Uint8> work(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(convert.len_mult > 0 ? convert.len_mult : 1));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        throw std::runtime_error("clip " + name + ": " + SDL_GetError());
    }
    const int bytesOut = convert.needed ? convert.len_cvt : static_cast<int>(length);
    std::vector<float> samples(static_cast<std::size_t>(bytesOut) / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    return std::make_shared<AudioClip>(std::move(name), format.freq, channels, std::move(samples));
}

}  // namespace

std::shared_ptr<AudioClip> DecodeClip(std::span<const std::uint8_t> bytes, std::string name) {
    if (LooksLikeJson(bytes)) {
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return RenderToneClip(Json::Parse(text), std::move(name));
    }
    return DecodeWav(bytes, std::move(name));
}

}  // namespace Platform
