#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <sstream>
#include <vector>

#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("ScriptedInput");

std::string SecondsText(double seconds) {
    std::ostringstream text;
    text << seconds << " s";
    return text.str();
}

}  // namespace

// Written by the log sink on any thread, read by Update on the main one.
struct ScriptedInput::LogWatch {
    explicit LogWatch(const InputScript& script) : seen(script.steps.size()) {
        for (const ScriptStep& step : script.steps) {
            texts.push_back(step.kind == ScriptStepKind::WaitForLog ? step.text : std::string());
        }
    }
    void Take(std::string_view line) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!texts[i].empty() && line.find(texts[i]) != std::string_view::npos) {
                seen[i].store(true, std::memory_order_release);
            }
        }
    }
    std::vector<std::string> texts;
    std::vector<std::atomic<bool>> seen;
};

ScriptedInput::ScriptedInput(InputScript script, std::shared_ptr<InputQueue> queue,
                             std::shared_ptr<IScriptPointLocator> locator)
    : script_(std::move(script)),
      queue_(std::move(queue)),
      locator_(std::move(locator)),
      wallClock_([] {
          return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
              .count();
      }) {
    const bool watches = std::any_of(script_.steps.begin(), script_.steps.end(), [](const auto& s) {
        return s.kind == ScriptStepKind::WaitForLog;
    });
    if (watches) {
        watch_ = std::make_shared<LogWatch>(script_);
        sinkId_ = Log::AddSink(
            [watch = watch_](LogLevel /*level*/, std::string_view line) { watch->Take(line); });
    }
}

ScriptedInput::~ScriptedInput() {
    if (sinkId_ >= 0) Log::RemoveSink(sinkId_);
}

void ScriptedInput::ReportFinished() {
    // The frame count tells a run how many frames (--frames) its script needs.
    if (!reported_ && !script_.steps.empty()) {
        Log::Info(kTag + "Script finished after " + std::to_string(frames_) + " frames");
    }
    reported_ = true;
}

void ScriptedInput::Stop() {
    failed_ = true;
    const bool quits = std::any_of(script_.steps.begin() + static_cast<std::ptrdiff_t>(index_),
                                   script_.steps.end(),
                                   [](const auto& s) { return s.kind == ScriptStepKind::Quit; });
    if (quits && quit_) quit_();
}

std::optional<Vector2> ScriptedInput::Resolve(const ScriptTarget& target) {
    if (const Vector2* point = std::get_if<Vector2>(&target)) return *point;
    const std::string& path = std::get<std::string>(target);
    std::optional<Vector2> found = locator_ ? locator_->Locate(path) : std::nullopt;
    if (!found) {
        Log::Error(kTag + "Step " + std::to_string(index_ + 1) + ": no active node at '" + path +
                   "', step skipped");
    }
    return found;
}

void ScriptedInput::Push(InputEventKind kind, Vector2 position) {
    queue_->Push(InputEvent::Pointer(kind, 0, position));
}

void ScriptedInput::Next() {
    ++index_;
    frame_ = 0;
    elapsed_ = 0.0;
    arrived_ = false;
}

void ScriptedInput::Update(double unscaledSeconds) {
    if (failed_) return;
    ++frames_;
    if (Finished()) return ReportFinished();
    const ScriptStep& step = script_.steps[index_];
    const bool first = frame_ == 0;
    if (!first) elapsed_ += unscaledSeconds;
    ++frame_;
    switch (step.kind) {
        case ScriptStepKind::Wait:
            // The frame a wait starts on counts too, so {"wait": 0} takes one frame.
            if (first) elapsed_ += unscaledSeconds;
            if (elapsed_ >= step.seconds) Next();
            return;
        case ScriptStepKind::WaitFrames:
            if (frame_ >= step.frames) Next();
            return;
        case ScriptStepKind::WaitFor: {
            const std::string& path = std::get<std::string>(step.at);
            if (locator_ && locator_->IsReady(path)) return Next();
            if (first) elapsed_ += unscaledSeconds;
            if (elapsed_ >= step.seconds) {
                Log::Error(kTag + "Step " + std::to_string(index_ + 1) + ": '" + path +
                           "' did not come within " + SecondsText(step.seconds) +
                           "; the script stops");
                Stop();
            }
            return;
        }
        case ScriptStepKind::WaitForLog:
            if (watch_->seen[index_].load(std::memory_order_acquire)) return Next();
            // Real time: a loading program spins its frames far faster than their fixed time.
            if (first) wallStart_ = wallClock_();
            if (wallClock_() - wallStart_ >= step.seconds) {
                Log::Error(kTag + "Step " + std::to_string(index_ + 1) + ": no line '" + step.text +
                           "' within " + SecondsText(step.seconds) + "; the script stops");
                Stop();
            }
            return;
        case ScriptStepKind::Quit:
            if (!quit_) {
                Log::Error(kTag + "Step " + std::to_string(index_ + 1) +
                           ": nothing to quit, step skipped");
                return Next();
            }
            // Said before the quit: the run may not come back for another frame.
            Next();
            if (Finished()) ReportFinished();
            quit_();
            return;
        case ScriptStepKind::Tap:
            if (first) {
                std::optional<Vector2> at = Resolve(step.at);
                if (!at) return Next();
                from_ = *at;
                Push(InputEventKind::PointerDown, from_);
            } else {
                Push(InputEventKind::PointerUp, from_);
                Next();
            }
            return;
        case ScriptStepKind::Hover:
        case ScriptStepKind::Wheel: {
            const std::optional<Vector2> at = Resolve(step.at);
            if (at) {
                Push(InputEventKind::Hover, *at);
                if (step.kind == ScriptStepKind::Wheel) {
                    queue_->Push(InputEvent::Wheel(*at, Vector2{0.0f, step.steps}));
                }
            }
            Next();
            return;
        }
        case ScriptStepKind::Hold:
            if (first) {
                std::optional<Vector2> at = Resolve(step.at);
                if (!at) return Next();
                from_ = *at;
                Push(InputEventKind::PointerDown, from_);
            } else if (elapsed_ >= step.seconds) {
                Push(InputEventKind::PointerUp, from_);
                Next();
            }
            return;
        case ScriptStepKind::Drag:
            if (first) {
                std::optional<Vector2> from = Resolve(step.at);
                std::optional<Vector2> to = from ? Resolve(step.to) : std::nullopt;
                if (!from || !to) return Next();
                from_ = *from;
                to_ = *to;
                Push(InputEventKind::PointerDown, from_);
            } else if (arrived_) {
                Push(InputEventKind::PointerUp, to_);
                Next();
            } else {
                const double t = step.seconds > 0.0 ? std::min(1.0, elapsed_ / step.seconds) : 1.0;
                const float f = static_cast<float>(t);
                Push(InputEventKind::PointerMove, from_ + (to_ - from_) * f);
                arrived_ = t >= 1.0;
            }
            return;
    }
}

}  // namespace Platform
