/*
 * Injects and initialises the group's counters one after another, without suspending.
 */
#include "game/ui/rewards/CurrenciesContainer.h"

namespace Tarnwell::Game::UI {

Platform::Task<> CurrenciesContainer::Init() {
    for (const Platform::ComponentRef<CurrencyItem>& reference : items) {
        CurrencyItem* item = reference.Get();
        // An empty slot is skipped and the rest still start.
        if (item == nullptr) continue;
        // Init uses the currency manager unchecked, so without a resolver here the items must
        // already have been injected.
        if (resolver_ != nullptr) item->Inject(*resolver_);
        item->Init();
    }
    co_return;
}

}  // namespace Tarnwell::Game::UI
