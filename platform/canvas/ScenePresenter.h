#pragma once
// The one place a frame's scene work happens, for whoever drives the host's calls: Tick fits
// root canvases and cameras to the screen and ticks the scenes (starts, updates, late
// updates, layout); Draw fits and lays out again (for whatever the frame's other work
// created), then draws the cameras and canvases into the frame's list. The program hangs its
// input before the scenes' tick and its per-frame and per-step services (tweens, physics)
// after the ticks here, so the order holds wherever the host's calls come from.

#include <functional>
#include <memory>
#include <utility>

#include "platform/canvas/CanvasRenderer.h"
#include "platform/engine/FrameTime.h"

namespace Platform {

class DrawList;
class SceneManager;

class ScenePresenter {
public:
    ScenePresenter(std::shared_ptr<SceneManager> scenes, std::unique_ptr<CanvasRenderer> renderer);

    // Run in Tick once the screen is fitted and before the scenes tick, so components read
    // this frame's input (pointer events); empty by default.
    void SetBeforeTick(std::function<void(const FrameTime&)> beforeTick) {
        beforeTick_ = std::move(beforeTick);
    }
    // Run after the scenes' Tick and FixedTick of the same call; empty by default.
    void SetAfterTick(std::function<void(const FrameTime&)> afterTick) {
        afterTick_ = std::move(afterTick);
    }
    void SetAfterFixedTick(std::function<void(double)> afterFixedTick) {
        afterFixedTick_ = std::move(afterFixedTick);
    }
    // Run after the scenes are drawn, into the same list: what goes over everything.
    void SetAfterDraw(std::function<void(DrawList&)> afterDraw) {
        afterDraw_ = std::move(afterDraw);
    }

    void Tick(const FrameTime& time);
    void FixedTick(double stepSeconds);
    void Draw(DrawList& list);

    SceneManager& Scenes() const { return *scenes_; }
    CanvasRenderer& Renderer() const { return *renderer_; }

private:
    std::shared_ptr<SceneManager> scenes_;
    std::unique_ptr<CanvasRenderer> renderer_;
    // After scenes_: what they hold (physics over the scene manager) goes first.
    std::function<void(const FrameTime&)> beforeTick_;
    std::function<void(const FrameTime&)> afterTick_;
    std::function<void(double)> afterFixedTick_;
    std::function<void(DrawList&)> afterDraw_;
};

}  // namespace Platform
