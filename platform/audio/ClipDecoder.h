#pragma once
// Turns a clip file's bytes into PCM: a sound descriptor (JSON text, see ToneSynth.h) is
// rendered, anything else is decoded as WAV by SDL itself and converted to float at its own
// rate (more than two channels are mixed down to stereo). Leaves out compressed formats.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace Platform {

// Throws std::runtime_error (JsonError for a descriptor) saying what is wrong.
std::shared_ptr<AudioClip> DecodeClip(std::span<const std::uint8_t> bytes, std::string name);

}  // namespace Platform
