#include "game/ui/store/SubscriptionContainer.h"

#include <memory>

#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI {

void SubscriptionContainer::VisitFields(Platform::FieldVisitor& fields) {
    BaseItemsContainer::VisitFields(fields);
    fields.Required("proItem", proItem);
}

Platform::Task<> SubscriptionContainer::Init() {
    ProItemController* card = proItem.Get();
    std::shared_ptr<Platform::IObjectResolver> resolver = Resolver();
    if (card == nullptr || !resolver) co_return;
    card->Inject(*resolver);
    // A saved entry the config no longer sells gives no row: the card hides itself.
    const Economy::StoreState::Item& entry = GetStoreState().ProItem();
    card->Init(entry ? GetStoreManager().GetItemDataForAll(entry->Id) : nullptr);
    co_return;
}

}  // namespace Tarnwell::Game::UI
