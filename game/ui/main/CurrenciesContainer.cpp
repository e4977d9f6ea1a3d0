/*
 * Goes through the currency items in order, skips unset references, and injects each item before
 * its Init when a resolver is present.
 */
#include "game/ui/main/CurrenciesContainer.h"

namespace Tarnwell::Game::UI::Main {

Platform::Task<> CurrenciesContainer::Init() {
    for (const Platform::ComponentRef<CurrencyItem>& reference : items) {
        CurrencyItem* item = reference.Get();
        if (item == nullptr) continue;
        if (resolver_ != nullptr) item->Inject(*resolver_);
        item->Init();
    }
    co_return;
}

}  // namespace Tarnwell::Game::UI::Main
