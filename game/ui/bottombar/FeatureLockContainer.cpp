/*
 * Shuts a button by asking the availability manager about one key, and turns that feature's
 * opening into a state change the button listens for. The answer is not cached, so it follows the
 * manager at each call.
 */
#include "game/ui/bottombar/FeatureLockContainer.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::UI::BottomBar {

void FeatureLockContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields("openConditionKey", openConditionKey);
}

void FeatureLockContainer::Inject(Platform::IObjectResolver& resolver) {
    availabilityManager_ = resolver.ResolveOptional<Game::Economy::AvailabilityManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

bool FeatureLockContainer::IsLocked() const {
    // Without the availability service nothing is known to be open.
    return !availabilityManager_ || !availabilityManager_->IsFeatureOpen(openConditionKey);
}

void FeatureLockContainer::Init() {
    if (!availabilityManager_ || !screenDisposables_) return;
    screenDisposables_->Disp().Add(availabilityManager_->OnOpenFeature().Subscribe(
        [this](const ZazeZode::Game::OpenConditionKey& key) {
            // The event reports other features too, hence the key check. The button ignores the
            // value sent and calls IsLocked again.
            if (key == openConditionKey) onStateChanged_.OnNext(true);
        }));
}

}  // namespace Tarnwell::UI::BottomBar
