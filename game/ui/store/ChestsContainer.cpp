/*
 * Fills the chest section from the saved chest entries and decides whether it shows. When the
 * store manager reports updated items, the container calls UpdateItems and does not go through
 * CreateItems again.
 */
#include "game/ui/store/ChestsContainer.h"

#include <utility>

#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI {

void ChestsContainer::VisitFields(Platform::FieldVisitor& fields) {
    BaseItemsContainerOf::VisitFields(fields);
    fields("openConditionKey", openConditionKey);
}

void ChestsContainer::Inject(Platform::IObjectResolver& resolver) {
    BaseItemsContainerOf::Inject(resolver);
    availabilityManager_ = resolver.ResolveOptional<Economy::IAvailabilityManager>();
}

Platform::Task<> ChestsContainer::Init() {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    Platform::Task<> start = BaseItemsContainerOf::Init();
    co_await std::move(start);
    if (ZazeZode::UI::ScreenDisposables* disposables = GetScreenDisposables()) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        disposables->Disp().Add(GetStoreManager().ItemsUpdated().Subscribe([this, weak] {
            // The weak reference is tested first because the subscription belongs to the screen
            // and does not own the container.
            if (!weak.expired()) UpdateItems();
        }));
    }
}

Platform::Task<> ChestsContainer::CreateItems() {
    CreateItemsFrom(GetStoreState().ChestItems(), Source);
    co_return;
}

void ChestsContainer::CheckSetActive() {
    // An unset or empty key means no condition. With a key set, a missing availability manager
    // counts as closed.
    const bool open =
        !openConditionKey.HasValue() || openConditionKey.ToString().empty() ||
        (availabilityManager_ && availabilityManager_->IsFeatureOpen(openConditionKey));
    // Both parts must hold: an open feature with no cards stays hidden, and so do cards of a
    // closed one.
    if (Platform::Node* part = container.Get()) part->SetActive(!Items().empty() && open);
}

}  // namespace Tarnwell::Game::UI
