#pragma once
// What the program runs until the application controller exists: it asks for the phone
// settings the controller will ask for, clears every frame to one colour and reports the
// first frame as drawn.

#include "platform/engine/IApplicationListener.h"
#include "platform/render/Color.h"

namespace Bunker {

class StandInListener final : public Platform::IApplicationListener {
public:
    explicit StandInListener(Platform::Color clearColor) : clearColor_(clearColor) {}

    void OnCreate(Platform::IApplication& application) override;
    void OnDraw(Platform::DrawList& list) override;
    void OnFrame(const Platform::FrameTime& time) override;

private:
    Platform::IApplication* application_ = nullptr;
    Platform::Color clearColor_;
};

}  // namespace Bunker
