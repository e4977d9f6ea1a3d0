/*
 * Builds buttons that show store alerts directly, each with the parameters its screen takes.
 * Initialize walks the energies, the first subscription and the valid offers once, so the set of
 * buttons reflects what those lists held at that moment. The screen buttons go through Show, while
 * the bunker level button calls the offers manager instead. The handlers capture the page itself,
 * so it has to outlive its buttons.
 */
#include "game/debug/StoreScreensPage.h"

#include <optional>
#include <utility>

#include "debug/sheet/DebugText.h"
#include "game/board/model/neighbours/EnergyRestoreScreenParams.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/economy/offers/BunkerLevelTriggerInfo.h"
#include "game/ui/offers/OfferScreenParams.h"
#include "game/ui/pro/ProRewardsScreenParams.h"
#include "game/ui/purchaseinfo/AdditionalInformationAlertParam.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Debug {

using ZazeZode::Modules::Debug::DebugText;

using ZazeZode::Game::ScreenKeys;

void StoreScreensPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    screens_ = resolver.Resolve<ZazeZode::Core::IScreenSystem>();
    energies_ = resolver.Resolve<Game::Economy::EnergyManager>();
    offers_ = resolver.Resolve<ZazeZode::Game::OffersConfig>();
    subscriptions_ = resolver.Resolve<ZazeZode::Game::SubscriptionsConfig>();
    information_ = resolver.ResolveOptional<ZazeZode::Game::AdditionalInformationConfig>();
    offersManager_ = resolver.Resolve<Game::Economy::OffersManager>();
}

void StoreScreensPage::Show(const ZazeZode::Core::ScreenKey& key,
                            std::shared_ptr<const ZazeZode::Core::IScreenParams> params) {
    // The task is let go rather than awaited, so a handler returns without waiting for the screen.
    // Params are null for a screen opened without any.
    Platform::Forget(screens_->ShowScreen(key, false, std::move(params)));
}

Platform::Task<> StoreScreensPage::Initialize() {
    for (const ZazeZode::Game::EnergyData* energy : energies_->EnergyDataList()) {
        // The id serves as the label when the energy has no description.
        std::string name = energy->Id();
        if (const auto* description =
                energy->GetComponent<ZazeZode::Game::DescriptionComponent>()) {
            name = ZazeZode::Modules::Localization::LocalizationUtils::Localize(description->Name);
        }
        // The key is copied into the handler, so a press does not depend on the energy pointer of
        // this loop.
        AddActionButton(DebugText("Debug/ENERGY_RESTORE_NAMED", {name}),
                        [this, key = energy->Key()] {
                            Show(ScreenKeys::AlertOrder::EnergyRestore,
                                 std::make_shared<Game::Board::EnergyRestoreScreenParams>(key));
                        });
    }
    // Without a subscription the whole row is left out, as front() on an empty list is undefined.
    if (!subscriptions_->Subscriptions.empty()) {
        // Only the first subscription is offered. Both handlers share ownership of it, so it stays
        // alive as long as either button does.
        std::shared_ptr<const ZazeZode::Game::SubscriptionData> pro =
            subscriptions_->Subscriptions.front();
        AddButtonRow({{DebugText("Debug/PRO_REWARDS_NOW"),
                       [this, pro] {
                           Show(ScreenKeys::AlertOrder::ProRewards,
                                std::make_shared<Game::UI::ProRewardsScreenParams>(
                                    pro, Game::UI::ProRewardsType::Immediate));
                       }},
                      {DebugText("Debug/PRO_REWARDS_DAILY"), [this, pro] {
                           Show(ScreenKeys::AlertOrder::ProRewards,
                                std::make_shared<Game::UI::ProRewardsScreenParams>(
                                    pro, Game::UI::ProRewardsType::Daily));
                       }}});
    }
    AddActionButton(DebugText("Debug/PURCHASE_INFO"), [this] {
        // Both stay empty when the information config was not resolved; the alert is shown all the
        // same, with no icon and an empty name. The config is read at the press, not when the
        // button is made.
        std::optional<Platform::AssetReference> icon;
        std::string name;
        if (information_) {
            icon = information_->Icon;
            name = information_->AppNameLocalizationKey;
        }
        Show(ScreenKeys::AlertOrder::AdditionalInfo,
             std::make_shared<Game::UI::AdditionalInformationAlertParam>(std::move(icon),
                                                                         std::move(name)));
    });
    AddActionButton(DebugText("Debug/PREREGISTRATION"),
                    [this] { Show(ScreenKeys::PreRegisterBonus::PreRegistration); });
    // One button for each offer that is valid now; an offer that becomes valid later has none
    // until the page is built again.
    for (const auto& offer : offers_->ValidOffers()) {
        // The handler keeps a copy of the id and builds the offer's key from it on each press.
        AddActionButton(DebugText("Debug/OFFER_NAMED", {offer->Name()}), [this, id = offer->Id()] {
            Show(ScreenKeys::AlertOrder::Offer,
                 std::make_shared<Game::UI::OfferScreenParams>(ZazeZode::Game::OfferKey(id)));
        });
    }
    AddNumberField(DebugText("Debug/BUNKER_LEVEL"), bunkerLevel_);
    // The level is read through the page at the press, so an edit made in the field after this
    // point counts.
    AddActionButton(DebugText("Debug/LEVEL_OFFERS"), [this] {
        offersManager_->TryActivateOffer(
            Game::Economy::BunkerLevelTriggerInfo(static_cast<int>(bunkerLevel_)));
    });
    co_return;
}

}  // namespace Tarnwell::Debug
