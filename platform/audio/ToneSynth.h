#pragma once
// Placeholder sounds made from a descriptor of our own, rendered to PCM when loaded:
//   {"duration": 0.3, "loop": false, "sampleRate": 48000, "gain": 0.5,
//    "layers": [{"waveform": "square", "frequencies": [440, 660], "step": 0.15,
//                "slide": 1.0, "start": 0.0, "gain": 1.0, "seed": 1,
//                "envelope": {"attack": 0.01, "decay": 0.05, "sustain": 0.6, "release": 0.05}}]}
// Each layer plays its frequencies one after another, "step" seconds each (0 is a rest);
// "slide" is the factor a note's pitch reaches by its end; the envelope shapes every note.
// Waveforms: sine, square, triangle, saw, noise (white, or held at its frequency). A
// descriptor without "layers" is one layer itself. "loop" marks a sound written to loop
// (every note ends at silence, so the seam is clean); the source decides whether it loops. Leaves
// out filters and stereo: the clip is mono. Limits keep bad data small: at most 60 s and 4096 notes
// per layer.

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/json/JsonValue.h"

namespace Platform {

// Throws JsonError naming the member at fault.
std::shared_ptr<AudioClip> RenderToneClip(const JsonValue& descriptor, std::string name);

}  // namespace Platform
