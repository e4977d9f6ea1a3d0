#include "app/StandInListener.h"

#include "platform/engine/IApplication.h"
#include "platform/render/DrawList.h"

namespace Bunker {

void StandInListener::OnCreate(Platform::IApplication& application) {
    application_ = &application;
    application.SetSleepTimeout(Platform::SleepTimeout::NeverSleep);
    application.SetMultiTouchEnabled(false);
}

void StandInListener::OnFrame(const Platform::FrameTime& time) {
    // The frame drawn before this one was the first complete one.
    if (time.frame == 2) {
        application_->ReportFirstFrameDrawn();
    }
}

void StandInListener::OnDraw(Platform::DrawList& list) {
    list.AddClear(clearColor_);
}

}  // namespace Bunker
