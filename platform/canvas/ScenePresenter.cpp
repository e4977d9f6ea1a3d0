#include "platform/canvas/ScenePresenter.h"

#include "platform/engine/SceneManager.h"

namespace Platform {

ScenePresenter::ScenePresenter(std::shared_ptr<SceneManager> scenes,
                               std::unique_ptr<CanvasRenderer> renderer)
    : scenes_(std::move(scenes)), renderer_(std::move(renderer)) {}

void ScenePresenter::Tick(const FrameTime& time) {
    renderer_->FitToScreen(*scenes_);
    if (beforeTick_) beforeTick_(time);
    scenes_->Tick(time);
    if (afterTick_) afterTick_(time);
}

void ScenePresenter::FixedTick(double stepSeconds) {
    scenes_->FixedTick(stepSeconds);
    if (afterFixedTick_) afterFixedTick_(stepSeconds);
}

void ScenePresenter::Draw(DrawList& list) {
    renderer_->FitToScreen(*scenes_);
    scenes_->RunLayout();
    renderer_->Draw(*scenes_, list);
    if (afterDraw_) afterDraw_(list);
}

}  // namespace Platform
