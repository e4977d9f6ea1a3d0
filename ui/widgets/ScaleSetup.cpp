#include "ui/widgets/ScaleSetup.h"

#include "platform/canvas/CanvasScaler.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "ui/widgets/OrthographicScaler.h"

namespace ZazeZode::UI {

void ScaleSetup::Inject(Platform::IObjectResolver& resolver) {
    scalePreferences_ = resolver.ResolveOptional<ScalePreferences>();
    if (!scalePreferences_) return;
    if (auto* scaler = GetComponent<Platform::CanvasScaler>()) {
        scaler->SetMatchWidthOrHeight(scalePreferences_->MatchWidthOrHeight());
    }
    if (auto* scaler = GetComponent<OrthographicScaler>()) {
        scaler->m_MatchWidthOrHeight = scalePreferences_->MatchWidthOrHeight();
    }
}

void ScaleSetup::Awake() {
    Platform::Destroy(*this);
}

}  // namespace ZazeZode::UI
