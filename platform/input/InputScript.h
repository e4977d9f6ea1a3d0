#pragma once
// Scripted input as data: taps, drags, holds and waits, each aimed at a screen point or at a
// node by its path. Read from JSON:
//
//   {"steps": [
//     {"wait": 0.5},                                   seconds of unscaled time
//     {"waitFrames": 2},
//     {"waitFor": "MainCanvas/Bottom/PlayButton", "timeout": 30},
//                                                      until the node is there and takes taps
//     {"tap": [270, 480]},                             screen points, y up from bottom-left
//     {"tap": "MainCanvas/Bottom/PlayButton"},         a node path: root name, then children
//     {"hold": [100, 200], "duration": 0.8},
//     {"drag": "Board/Slot3", "to": [300, 600], "duration": 0.3},
//     {"hover": [270, 480]},                           the mouse there, no button down
//     {"wheel": [270, 480], "steps": -3},              turns of the wheel there (< 0: down)
//     {"waitForLog": "[EngineHost] First frame drawn", "timeout": 300},
//                                                      until a line holding the text is logged
//     {"quit": true}                                   the program's quit path, as a player's
//   ]}
//
// A tap presses on one frame and releases on the next; a hold releases once its duration has
// passed; a drag presses, moves evenly over its duration (0.25 s unless given) and releases
// one frame after it arrives. A hover moves the mouse there in one frame; a wheel moves it
// there and turns the wheel in the same frame. A waitFor ends in the frame its node is there
// and takes taps (timeout: seconds of unscaled time, 30 unless given); when the time passes
// first, the script stops with an error naming the path. A waitForLog ends in the frame after
// a line holding its text was logged, by any thread, since the script was made (timeout: seconds
// of real time, 30 unless given): runs wait on start-up so, which takes wall time that fixed
// frames, spun by the thousand while the workers run, do not measure. A
// script that stops on a timeout still quits when it holds a quit step, so the run does not
// idle on to its frame cap.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/Vector2.h"

namespace Platform {

// A screen point or the path of a node, found when its step starts.
using ScriptTarget = std::variant<Vector2, std::string>;

enum class ScriptStepKind {
    Wait,
    WaitFrames,
    WaitFor,
    WaitForLog,
    Tap,
    Hold,
    Drag,
    Hover,
    Wheel,
    Quit
};

struct ScriptStep {
    ScriptStepKind kind = ScriptStepKind::Wait;
    ScriptTarget at;
    std::string text;      // a waitForLog's
    ScriptTarget to;       // drags only
    double seconds = 0.0;  // waits, holds and drags; a waitFor's or waitForLog's timeout
    int frames = 0;
    float steps = 0.0f;  // wheels only
};

struct InputScript {
    std::vector<ScriptStep> steps;

    // Empty with error set on text that is not a script; nothing of it is run then.
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace Platform
