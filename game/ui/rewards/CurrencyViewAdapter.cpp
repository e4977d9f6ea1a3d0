/*
 * Presents a currency record to price and reward views. Init looks up the description once and
 * passes on changes of this currency only, while the amounts are read and formatted anew on each
 * call. Without a description the icon and title are empty, but the amounts still work.
 */
#include "game/ui/rewards/CurrencyViewAdapter.h"

#include "common/format/AmountUtils.h"
#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

void CurrencyViewAdapter::Inject(Platform::IObjectResolver& resolver) {
    config_ = resolver.Resolve<ZazeZode::Modules::Currency::CurrencyConfig>();
    currencyManager_ = resolver.Resolve<ZazeZode::Core::ICurrencyManager>();
}

void CurrencyViewAdapter::Init() {
    const auto* row = config_->Find(Entity()->CurrencyKey.ToString());
    cDescription_ = row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    // The key is copied into the handler, so the comparison does not go back to the entity on each
    // change.
    Disp().Add(currencyManager_->OnChanged().Subscribe(
        [this, key = Entity()->CurrencyKey](const ZazeZode::Core::CurrencyKey& changed) {
            if (changed == key) PublishStateChange();
        }));
}

std::string CurrencyViewAdapter::FormatAmount(double amount) {
    std::string text = ZazeZode::Common::AmountUtils::ToPrettyString(amount, true);
    // The limit is inclusive and counts bytes: a text of 15 is shown as it is, one of 16 is
    // replaced by the fixed text.
    return text.size() >= OverlongAmountLength ? std::string(OverlongAmountText) : text;
}

Platform::AssetReference CurrencyViewAdapter::GetIcon() const {
    return cDescription_ ? cDescription_->Icon : Platform::AssetReference();
}

std::string CurrencyViewAdapter::GetAmount() const {
    return FormatAmount(Entity()->Amount);
}

std::string CurrencyViewAdapter::GetCurrentAmount() const {
    // Reads the player's balance from the manager, whereas GetAmount shows the amount stored in
    // the record.
    return FormatAmount(currencyManager_->GetAmount(Entity()->CurrencyKey));
}

std::string CurrencyViewAdapter::GetTitle() const {
    return cDescription_
               ? ZazeZode::Modules::Localization::LocalizationUtils::Localize(cDescription_->Name)
               : std::string();
}

}  // namespace Tarnwell::Game::UI
