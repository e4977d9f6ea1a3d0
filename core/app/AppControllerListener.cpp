#include "core/app/AppControllerListener.h"

#include "platform/render/DrawList.h"

namespace ZazeZode::Views::App {

AppControllerListener::AppControllerListener(std::shared_ptr<AppController> controller,
                                             Platform::Color clearColor)
    : controller_(std::move(controller)), clearColor_(clearColor) {}

void AppControllerListener::OnCreate(Platform::IApplication& application) {
    controller_->Start(application);
}

void AppControllerListener::OnFrame(const Platform::FrameTime& time) {
    controller_->OnFrame();
    if (presenter_) presenter_->Tick(time);
}

void AppControllerListener::OnFixedStep(double stepSeconds) {
    controller_->OnFixedStep();
    if (presenter_) presenter_->FixedTick(stepSeconds);
}

void AppControllerListener::OnPause(bool paused) {
    controller_->OnPause(paused);
}

void AppControllerListener::OnFocus(bool focused) {
    controller_->OnFocus(focused);
}

void AppControllerListener::OnQuit() {
    controller_->OnQuit();
}

void AppControllerListener::OnDraw(Platform::DrawList& list) {
    list.AddClear(clearColor_);
    if (presenter_) presenter_->Draw(list);
}

}  // namespace ZazeZode::Views::App
