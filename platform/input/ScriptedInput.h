#pragma once
// Plays an input script into the input queue, one frame at a time, as the finger of pointer 0
// (see InputScript for the steps). Runs before the frame's Input::Update, so what it pushes
// is read in the same frame. A node path is looked up when its step starts; a path that
// finds nothing is logged and its step skipped. A waitFor that times out logs an error and
// stops the script: what follows it would aim at a screen that is not there. Used by `bunker
// --script FILE` and by the end-to-end tests alike.

#include <functional>
#include <memory>
#include <optional>

#include "platform/input/IScriptPointLocator.h"
#include "platform/input/InputQueue.h"
#include "platform/input/InputScript.h"

namespace Platform {

class ScriptedInput {
public:
    // locator may be empty when the script aims at screen points only.
    ScriptedInput(InputScript script, std::shared_ptr<InputQueue> queue,
                  std::shared_ptr<IScriptPointLocator> locator);
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // What a quit step calls; without it the step is logged as an error and skipped.
    void SetQuit(std::function<void()> quit) { quit_ = std::move(quit); }
    // Seconds of real time, for a waitForLog's timeout; a steady clock unless set.
    void SetWallClock(std::function<double()> clock) { wallClock_ = std::move(clock); }

    // Once a frame with its unscaled time.
    void Update(double unscaledSeconds);

    bool Finished() const { return index_ >= script_.steps.size(); }
    // Stopped by a waitFor whose node did not come in time.
    bool Failed() const { return failed_; }
    std::size_t StepIndex() const { return index_; }

private:
    std::optional<Vector2> Resolve(const ScriptTarget& target);
    void Push(InputEventKind kind, Vector2 position);
    void Next();
    void ReportFinished();
    // A waitFor's or waitForLog's timeout.
    void Stop();
    struct LogWatch;

    InputScript script_;
    std::shared_ptr<InputQueue> queue_;
    std::shared_ptr<IScriptPointLocator> locator_;
    std::function<void()> quit_;
    std::function<double()> wallClock_;
    // The waitForLog texts seen so far; only with such steps.
    std::shared_ptr<LogWatch> watch_;
    int sinkId_ = -1;
    std::size_t index_ = 0;
    // Frames the current step has run, and its time so far.
    int frame_ = 0;
    double elapsed_ = 0.0;
    // When the current waitForLog began, in wall-clock seconds.
    double wallStart_ = 0.0;
    Vector2 from_;
    Vector2 to_;
    bool arrived_ = false;
    bool reported_ = false;
    bool failed_ = false;
    // Frames played so far.
    long long frames_ = 0;
};

}  // namespace Platform
