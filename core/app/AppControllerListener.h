#pragma once

#include <memory>

#include "core/app/AppController.h"
#include "platform/canvas/ScenePresenter.h"
#include "platform/engine/IApplicationListener.h"
#include "platform/render/Color.h"

namespace ZazeZode::Views::App {

// What the engine host drives: passes creation, frames, physics steps, pause, focus and quit
// on to the application controller, and clears each frame to one colour, the background the
// screens draw over. With a scene presenter, the scenes tick after the controller's frame
// and their cameras and canvases are drawn over the background.
class AppControllerListener final : public Platform::IApplicationListener {
public:
    explicit AppControllerListener(std::shared_ptr<AppController> controller,
                                   Platform::Color clearColor = {0, 0, 0, 255});

    void OnCreate(Platform::IApplication& application) override;
    void OnFrame(const Platform::FrameTime& time) override;
    void OnFixedStep(double stepSeconds) override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDraw(Platform::DrawList& list) override;

    const std::shared_ptr<AppController>& Controller() const { return controller_; }
    // Set before the host starts; none: nothing but the background is drawn.
    void SetScenePresenter(std::shared_ptr<Platform::ScenePresenter> presenter) {
        presenter_ = std::move(presenter);
    }

private:
    std::shared_ptr<AppController> controller_;
    std::shared_ptr<Platform::ScenePresenter> presenter_;
    Platform::Color clearColor_;
};

}  // namespace ZazeZode::Views::App
