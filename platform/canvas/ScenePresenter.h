#pragma once
// The one place a frame's scene work happens, for whoever drives the host's calls: Tick fits
// root canvases and cameras to the screen and ticks the scenes (starts, updates, late
// updates, layout); Draw fits and lays out again (for whatever the frame's other work
// created), then draws the cameras and canvases into the frame's list.

#include <memory>

#include "platform/canvas/CanvasRenderer.h"
#include "platform/engine/FrameTime.h"

namespace Platform {

class DrawList;
class SceneManager;

class ScenePresenter {
public:
    ScenePresenter(std::shared_ptr<SceneManager> scenes, std::unique_ptr<CanvasRenderer> renderer);

    void Tick(const FrameTime& time);
    void FixedTick(double stepSeconds);
    void Draw(DrawList& list);

    SceneManager& Scenes() const { return *scenes_; }
    CanvasRenderer& Renderer() const { return *renderer_; }

private:
    std::shared_ptr<SceneManager> scenes_;
    std::unique_ptr<CanvasRenderer> renderer_;
};

}  // namespace Platform
