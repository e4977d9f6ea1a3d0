/*
 * Shows a reward by asking EconomyViewFactory for an adapter and copying its texts and icon into
 * the labels and the icon view. InitByReward is the central path: it drops the previous adapter
 * and language subscription, gets a new adapter, writes the texts and then waits for the icon.
 * InitByResult first converts a take result into a reward and joins the same path. Inject must
 * come first, since without a resolver no adapter is made.
 */
#include "game/ui/rewards/RewardController.h"

#include <utility>

#include "game/data/rewards/Currency.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/data/rewards/FixedAmountRewardInfo.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "game/data/rewards/PeaceEquipmentReward.h"
#include "game/economy/CurrencyTakeResult.h"
#include "game/economy/EnergyTakeResult.h"
#include "game/economy/KrakenScoreTakeResult.h"
#include "game/economy/PeaceEquipmentTakeResult.h"
#include "game/ui/prices/EconomyViewFactory.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

void RewardController::VisitFields(Platform::FieldVisitor& fields) {
    fields("rewardTitleText", rewardTitleText)("rewardText", rewardText);
    fields("rewardDescriptionText", rewardDescriptionText)("view", view);
}

void RewardController::Inject(Platform::IObjectResolver& resolver) {
    // Held weakly, so this view does not prolong the resolver's life; InitByReward locks it and
    // stops if it is gone.
    resolver_ = resolver.weak_from_this();
    localization_ = resolver.ResolveOptional<ZazeZode::Core::ILocalizationManager>();
}

void RewardController::Dispose() {
    languageChanges_.Dispose();
    if (adapter_) adapter_->Dispose();
    adapter_.reset();
}

Platform::Task<> RewardController::InitByReward(Reward reward, bool combineTitleAndAmount) {
    // Keeps the component's memory valid while the coroutine is suspended on the icon.
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    reward_ = std::move(reward);
    // Ends the old language subscription and adapter before the early returns below, so a failed
    // fill cannot go on rewriting the previous reward's texts.
    Dispose();
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    if (!resolver) co_return;
    adapter_ = EconomyViewFactory::Get(reward_, *resolver);
    if (!adapter_) co_return;

    // Stored before ShowTexts reads it, and kept so that a later language change uses the same
    // layout.
    combineTitleAndAmount_ = combineTitleAndAmount;
    ShowTexts();
    if (localization_) {
        // The handler captures a weak pointer because the component owns the subscription; a
        // strong one would make a cycle.
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        languageChanges_ = localization_->OnChangeLanguage().Subscribe([weak](const std::string&) {
            if (std::shared_ptr<Platform::Component> self = weak.lock()) {
                static_cast<RewardController&>(*self).ShowTexts();
            }
        });
    }
    if (Main::SkeletonOrImageController* icon = view.Get()) {
        Platform::Task<> show = icon->Init(adapter_->GetIcon());
        co_await std::move(show);
    }
}

void RewardController::ShowTexts() {
    if (!adapter_) return;
    Platform::TextLabel* title = rewardTitleText.Get();
    Platform::TextLabel* amount = rewardText.Get();
    if (!combineTitleAndAmount_) {
        if (amount) amount->SetText(adapter_->GetAmount());
        if (title) title->SetText(adapter_->GetTitle());
    } else {
        // Title "Gold" and amount "50" become "Gold 50", written to the title label or, if there
        // is none, to the amount label.
        std::string combined = adapter_->GetTitle() + " " + adapter_->GetAmount();
        if (title) {
            title->SetText(std::move(combined));
        } else if (amount) {
            amount->SetText(std::move(combined));
        }
    }
    if (Platform::TextLabel* description = rewardDescriptionText.Get()) {
        description->SetText(adapter_->GetDescription());
    }
    if (amount) amount->GetNode().SetActive(!amount->Text().empty());
}

RewardController::Reward RewardController::RewardOf(const TakeResult& takeResult) {
    using namespace ZazeZode::Game;
    // A null take result fails each cast and ends at the null return.
    if (const auto* currency = dynamic_cast<const CurrencyTakeResult*>(takeResult.get())) {
        return std::make_shared<Currency>(
            ZazeZode::Core::CurrencyKey(currency->CurrencyKey.ToString()), currency->Count);
    }
    if (const auto* energy = dynamic_cast<const EnergyTakeResult*>(takeResult.get())) {
        return std::make_shared<EnergyReward>(
            energy->EnergyKey, std::make_shared<FixedAmountRewardInfo>(energy->Count));
    }
    if (const auto* score = dynamic_cast<const KrakenScoreTakeResult*>(takeResult.get())) {
        return std::make_shared<KrakenScoreReward>(score->Count);
    }
    if (const auto* piece = dynamic_cast<const PeaceEquipmentTakeResult*>(takeResult.get())) {
        return std::make_shared<PeaceEquipmentReward>(piece->DataId, piece->Count);
    }
    return nullptr;
}

Platform::Task<> RewardController::InitByResult(TakeResult takeResult) {
    // A virtual call, so a derived view such as PeaceEquipmentRewardController adds its own step
    // here too.
    Platform::Task<> show = InitByReward(RewardOf(takeResult), false);
    co_await std::move(show);
}

}  // namespace Tarnwell::Game::UI
