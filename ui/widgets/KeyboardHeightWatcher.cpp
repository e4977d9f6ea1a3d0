#include "ui/widgets/KeyboardHeightWatcher.h"

#include "platform/canvas/Canvas.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace ZazeZode::UI {

void KeyboardHeightWatcher::Inject(Platform::IObjectResolver& resolver) {
    keyboard_ = resolver.ResolveOptional<Common::SoftwareKeyboardAreaUtil>();
}

void KeyboardHeightWatcher::SetHeightRatio(float ratio) {
    if (ratio == ratio_) return;
    ratio_ = ratio;
    changed_.OnNext(ratio_);
}

void KeyboardHeightWatcher::Update(const Platform::FrameTime& /*time*/) {
    if (!keyboard_) return;
    const auto* canvas = GetNode().GetComponentInParent<Platform::Canvas>(true);
    const float height = canvas != nullptr ? canvas->Screen().size.y : 0.0F;
    if (height <= 0.0F) return;
    SetHeightRatio(static_cast<float>(keyboard_->GetHeight()) / height);
}

}  // namespace ZazeZode::UI
