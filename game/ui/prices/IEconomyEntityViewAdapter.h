#pragma once

#include <memory>
#include <string>

#include "core/contracts/economy/IEconomyEntity.h"
#include "platform/assets/AssetReference.h"
#include "platform/reactive/Observable.h"

namespace Tarnwell::Game::UI {

// What every price or reward view needs of one record: an icon, the amount, the player's
// current amount, a title and a description. Made by EconomyViewFactory; the caller owns it
// and disposes it with the view that shows it.
class IEconomyEntityViewAdapter {
public:
    using Entity = std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IEconomyEntity>;

    virtual ~IEconomyEntityViewAdapter() = default;

    // Announces that what the adapter shows has changed.
    virtual Platform::Observable<Entity> OnStateChange() const = 0;
    // Unset when the record has no icon.
    virtual Platform::AssetReference GetIcon() const = 0;
    virtual std::string GetAmount() const = 0;
    virtual std::string GetCurrentAmount() const = 0;
    virtual std::string GetTitle() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual void Init() {}
    // Ends the adapter's subscriptions and its change stream.
    virtual void Dispose() = 0;
};

}  // namespace Tarnwell::Game::UI
