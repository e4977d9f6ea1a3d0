/*
 * Keeps a table from record type to the function that builds its adapter. Add fills it during
 * registration and Get searches it, so a kind must be registered before its first lookup.
 */
#include "game/ui/prices/EconomyViewFactory.h"

#include <map>

#include "core/contracts/RuntimeClassName.h"
#include "game/ui/prices/FreePriceViewAdapter.h"
#include "platform/di/IObjectResolver.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::UI {

namespace {

const std::string kTag = Platform::LogTag("EconomyViewFactory");

struct Entry {
    std::type_index adapter;
    EconomyViewFactory::Maker maker;
};

std::map<std::type_index, Entry>& Adapters() {
    // Built on first use, so registration does not depend on the order in which static objects are
    // initialised.
    static std::map<std::type_index, Entry> adapters;
    return adapters;
}

}  // namespace

const std::shared_ptr<IEconomyEntityViewAdapter>& EconomyViewFactory::FreePriceViewAdapter() {
    static const std::shared_ptr<IEconomyEntityViewAdapter> free =
        std::make_shared<UI::FreePriceViewAdapter>();
    return free;
}

void EconomyViewFactory::Add(std::type_index kind, std::type_index adapter, Maker maker) {
    // An existing entry is left untouched, so repeating the same pair changes nothing and only a
    // different adapter throws.
    auto [found, added] = Adapters().try_emplace(kind, Entry{adapter, maker});
    if (!added && found->second.adapter != adapter) {
        throw std::logic_error("EconomyViewFactory: two view adapters for " +
                               std::string(kind.name()));
    }
}

std::shared_ptr<IEconomyEntityViewAdapter> EconomyViewFactory::Get(
    const Entity& entity, Platform::IObjectResolver& resolver) {
    if (!entity) return FreePriceViewAdapter();
    // The object's runtime type is compared exactly: a record derived from a registered kind is
    // not found under its base.
    const auto found = Adapters().find(std::type_index(typeid(*entity)));
    if (found == Adapters().end()) {
        Platform::Log::Error(kTag + "No view adapter found for price type: " +
                             ZazeZode::Core::RuntimeClassNameOf(*entity));
        return nullptr;
    }
    return found->second.maker(entity, resolver);
}

}  // namespace Tarnwell::Game::UI
