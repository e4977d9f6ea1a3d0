#pragma once

#include <functional>
#include <memory>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/controls/Toggle.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/RectTransform.h"
#include "platform/reactive/Observable.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/types/TypeName.h"
#include "ui/settings/screens/ToggleItemParam.h"

namespace ZazeZode::Modules::Settings {

// An animated on/off switch: a track and a knob that slides to the side of the value given
// by a function, recolouring both and stretching the knob as it goes. The platform toggle
// beside it follows the value.
class ToggleItem : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Modules.Settings", ToggleItem, "ZazeZode.Modules")

public:
    static constexpr double ColorDuration = 0.3;
    static constexpr double StretchDuration = 0.15;
    static constexpr double ShrinkDuration = 0.2;
    static constexpr float StretchScale = 1.3F;

    ToggleItemParam param;
    Platform::ComponentRef<Platform::Toggle> toggle;
    Platform::ComponentRef<Platform::RectTransform> toggleTransform;
    Platform::ComponentRef<Platform::Graphic> bgImange;
    Platform::ComponentRef<Platform::Graphic> toggleImage;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Draws at once.
    void Init(std::function<bool()> isActiveFunc);
    // Reads the value; a running animation is completed first.
    void UpdateViewState(bool animate);
    Platform::Observable<bool> OnChange() const;

    const std::shared_ptr<Platform::Sequence>& Animation() const { return sequence_; }

private:
    std::shared_ptr<Platform::TweenManager> tweens_;
    std::shared_ptr<Platform::Sequence> sequence_;
    std::function<bool()> isActiveFunc_;
};

}  // namespace ZazeZode::Modules::Settings
