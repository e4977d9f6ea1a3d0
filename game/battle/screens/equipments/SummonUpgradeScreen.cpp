/*
 * Runs the screen that raises the generation tool's level. OnAfterInstantiate makes one row per
 * rarity, and Show then fills the texts, connects the buttons and manager events, and starts the
 * base screen's show. Events lead back to UpdateView or UpdateButtonsView, which read the managers
 * afresh, so the screen holds no copy of the level or the upgrade's state. Update moves the
 * countdown while an upgrade runs. The managers and the config are optional, and the parts that
 * need a missing one are skipped.
 */
#include "game/battle/screens/equipments/SummonUpgradeScreen.h"

#include <array>
#include <cstdint>
#include <utility>

#include "common/format/DateUtils.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/rewards/Currency.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Equipments {

namespace {

using Data::Equipments::EquipmentsRarityType;
using ZazeZode::Modules::Localization::LocalizationUtils;

// Rows are created in this order, so it is also their order under the container.
constexpr std::array<EquipmentsRarityType, 8> kRarities = {
    EquipmentsRarityType::Common,  EquipmentsRarityType::Uncommon,  EquipmentsRarityType::Rare,
    EquipmentsRarityType::Epic,    EquipmentsRarityType::Legendary, EquipmentsRarityType::Mythical,
    EquipmentsRarityType::Mystery, EquipmentsRarityType::Divine};

// A rarity that the odds do not list has a chance of 0.
float ChanceOf(const std::vector<Data::Equipments::RarityChanceData>& odds,
               EquipmentsRarityType rarity) {
    for (const Data::Equipments::RarityChanceData& row : odds) {
        if (row.RarityType == rarity) return row.Chance;
    }
    return 0.0f;
}

void SetText(const Platform::ComponentRef<Platform::TextLabel>& ref, std::string text) {
    if (Platform::TextLabel* label = ref.Get()) label->SetText(std::move(text));
}

void SetShown(const Platform::NodeRef& node, bool shown) {
    if (node) node->SetActive(shown);
}

template <class T>
void SetShown(const Platform::ComponentRef<T>& ref, bool shown) {
    // Switches the whole node that holds the component, with whatever else sits on it.
    if (T* component = ref.Get()) component->GetNode().SetActive(shown);
}

}  // namespace

void SummonUpgradeScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields.Required("priceButton", priceButton)
        .Required("skipButton", skipButton)
        .Required("adsButton", adsButton)
        .Required("closeButton", closeButton);
    fields("currentLevelTextPanel", currentLevelTextPanel)(
        "nextLevelTextPanel", nextLevelTextPanel)("currentLevelText", currentLevelText)(
        "currencySkipTimeText", currencySkipTimeText)("fullUpgradeTimeText", fullUpgradeTimeText)(
        "upgradeTimeText", upgradeTimeText)("upgradeActiveContainer", upgradeActiveContainer)(
        "upgradeInactiveContainer", upgradeInactiveContainer)("timeProgressBar", timeProgressBar);
    fields.Required("container", container)
        .Required("rarityChanceItemTemplate", rarityChanceItemTemplate);
    fields("levelLocalize", levelLocalize)("airdropLocalize", airdropLocalize)(
        "maxLocalize", maxLocalize)("skipLocalize", skipLocalize);
}

void SummonUpgradeScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    tool_ = resolver.ResolveOptional<Managers::Battle::GenerationToolManager>();
    upgrade_ = resolver.ResolveOptional<Managers::Battle::UpgradeGenerationManager>();
    config_ = resolver.ResolveOptional<Data::Equipments::RarityChanceConfig>();
    resolver_ = resolver.ResolveOptional<Platform::IObjectResolver>();
}

void SummonUpgradeScreen::OnAfterInstantiate(
    std::shared_ptr<const ZazeZode::UI::ScreenElement> element) {
    RarityChanceItem* rowTemplate = rarityChanceItemTemplate.Get();
    // Without a template or container items_ stays empty; the loops over it then do nothing and
    // the rest of the screen still works.
    if (rowTemplate != nullptr && container) {
        std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
        for (EquipmentsRarityType rarity : kRarities) {
            Platform::InstantiateParams where;
            where.parent = container.Get();
            where.resolver = resolver.get();
            Platform::Node& node = Platform::Instantiate(rowTemplate->GetNode(), where);
            node.SetActive(true);
            auto* row = node.GetComponent<RarityChanceItem>();
            if (row == nullptr) continue;
            // Gives the row its rarity, by which UpdateLevelsView later picks the chance to show.
            row->InitRarity(rarity);
            items_.push_back(row);
        }
    }
    // The base step comes last, so the rows already exist when it runs.
    BaseScreen::OnAfterInstantiate(std::move(element));
}

std::shared_ptr<ZazeZode::Game::Currency> SummonUpgradeScreen::HardPrice(float amount) const {
    return std::make_shared<ZazeZode::Game::Currency>(ZazeZode::Game::CurrencyKeys::Hard, amount);
}

void SummonUpgradeScreen::SetLimit() {
    // The first number is what is left: with 5 skips allowed and 2 counted, the button gets 3 of
    // 5.
    if (LimitedAdsButton* ads = adsButton.Get(); ads != nullptr && config_ && upgrade_) {
        ads->SetLimit(config_->AdsSkipCount - upgrade_->AdsCount(), config_->AdsSkipCount);
    }
}

Platform::Task<> SummonUpgradeScreen::Show(bool fast) {
    // The rarity names again, in the language of this show.
    for (RarityChanceItem* row : items_) row->InitRarity(row->RarityType);
    Platform::Forget(UpdateView());
    if (PriceButton* button = priceButton.Get()) {
        SubscribeWhileAlive(button->OnSuccessPay(), &SummonUpgradeScreen::StartUpgrade);
    }
    if (LimitedAdsButton* button = adsButton.Get()) {
        SubscribeWhileAlive(button->OnSuccess(), &SummonUpgradeScreen::AdsSkip);
    }
    if (PriceButton* button = skipButton.Get()) {
        SubscribeWhileAlive(button->OnSuccessPay(), &SummonUpgradeScreen::Skip);
    }
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &SummonUpgradeScreen::CloseScreen);
    }
    // A new level changes the odds as well as the buttons, so it refreshes the whole view. The
    // start of an upgrade leaves the level as it is, so the buttons are enough.
    if (tool_) SubscribeWhileAlive(tool_->OnLevelChanged(), &SummonUpgradeScreen::UpdateView);
    if (upgrade_) {
        SubscribeWhileAlive(upgrade_->OnUpgradeStarted(), &SummonUpgradeScreen::UpdateButtonsView);
    }
    if (config_) {
        // Config times are in seconds. The first cast drops a fraction of a second, so 1800.7 goes
        // into the conversion as 1800.
        const auto minutes = [](float seconds) {
            return static_cast<std::int64_t>(ZazeZode::Common::DateUtils::SecondsToFullMinutes(
                static_cast<std::int64_t>(seconds)));
        };
        SetText(currencySkipTimeText,
                LocalizationUtils::Localize(skipLocalize, minutes(config_->CurrencySkipTime)));
        if (LimitedAdsButton* ads = adsButton.Get()) {
            ads->Initialize(
                SkipSource,
                LocalizationUtils::Localize(skipLocalize, minutes(config_->AdsSkipTime)), 0.0f);
        }
        if (PriceButton* skip = skipButton.Get()) {
            Platform::Forget(
                skip->Init({HardPrice(config_->CurrencySkipAmount)}, SkipSource, true, 0.0f));
        }
        SetLimit();
    }
    // Left until the texts, prices and subscriptions have been set up above, so that the base show
    // starts on a prepared screen.
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await std::move(show);
}

// This is no coroutine: the level texts and odds are written during the call itself, and the
// returned task covers the buttons alone.
Platform::Task<> SummonUpgradeScreen::UpdateView() {
    UpdateLevelsView();
    return UpdateButtonsView();
}

void SummonUpgradeScreen::UpdateLevelsView() {
    if (!tool_) return;
    // The index counts from zero while the labels count from one: index 4 reads as level 5, and
    // the next level as 6.
    const std::int32_t level = tool_->LevelIndex();
    const std::vector<Data::Equipments::RarityChanceData>& current = tool_->GetRarityChances(level);
    const std::vector<Data::Equipments::RarityChanceData>& next =
        tool_->GetRarityChances(level + 1);
    const bool max = tool_->IsMaxLevel();
    SetText(currentLevelTextPanel, LocalizationUtils::Localize(levelLocalize, level + 1));
    SetText(currentLevelText, LocalizationUtils::Localize(airdropLocalize) + " " +
                                  LocalizationUtils::Localize(levelLocalize, level + 1));
    SetText(nextLevelTextPanel, max ? LocalizationUtils::Localize(maxLocalize)
                                    : LocalizationUtils::Localize(levelLocalize, level + 2));
    for (RarityChanceItem* row : items_) {
        const float chance = ChanceOf(current, row->RarityType);
        // At the top level the odds of a next level are not used; the row shows its maximum text
        // in their place.
        if (max) {
            row->InitMaxLevel(chance);
        } else {
            row->Init(chance, ChanceOf(next, row->RarityType));
        }
    }
}

Platform::Task<> SummonUpgradeScreen::UpdateButtonsView() {
    if (!tool_ || !upgrade_) co_return;
    // Keeps the screen alive across the await below, after which members are still read.
    std::shared_ptr<ZazeZode::UI::BaseScreen> self = SharedScreen();
    const bool running = upgrade_->UpgradeInProcess();
    const bool max = tool_->IsMaxLevel();
    // Starting is offered when idle and below the top level; both ways to skip are offered just
    // while an upgrade runs. At the top level with nothing running, all three are hidden.
    SetShown(priceButton, !max && !running);
    SetShown(adsButton, running);
    SetShown(skipButton, running);
    SetShown(upgradeActiveContainer, running);
    SetShown(upgradeInactiveContainer, !running);
    // At the top level the start button is hidden, so no price is asked for.
    if (!max) {
        if (PriceButton* button = priceButton.Get()) {
            std::vector<PriceButton::Price> prices{
                HardPrice(static_cast<float>(upgrade_->UpgradePrice()))};
            Platform::Task<> init = button->Init(std::move(prices), StartSource, true, 0.0f);
            // Awaited, so the skip price and the full time below are written after the start
            // button has finished its setup.
            co_await std::move(init);
        }
    }
    if (PriceButton* skip = skipButton.Get(); skip != nullptr && config_) {
        Platform::Forget(
            skip->Init({HardPrice(config_->CurrencySkipAmount)}, SkipSource, true, 0.0f));
    }
    SetText(fullUpgradeTimeText,
            ZazeZode::Common::DateUtils::BuildHHMMSS(upgrade_->UpgradeFullTime()));
}

// Outside a running upgrade nothing is written, and the countdown label and bar keep their last
// values; UpdateButtonsView hides their side of the panel.
void SummonUpgradeScreen::Update(const Platform::FrameTime& /*time*/) {
    if (!upgrade_ || !upgrade_->UpgradeInProcess()) return;
    const float full = upgrade_->UpgradeFullTime();
    const float left = full - upgrade_->UpgradeTimer();
    SetText(upgradeTimeText, ZazeZode::Common::DateUtils::SecondsToHHMMSS(left));
    // The bar shows the share of time left, so it empties as the upgrade goes on: with 600 seconds
    // in full and 150 on the timer, 450 remain and the bar stands at 0.75. A full time of zero
    // gives 0 instead of a division by zero.
    if (Platform::Slider* bar = timeProgressBar.Get())
        bar->SetValue(full > 0.0f ? left / full : 0.0f);
}

void SummonUpgradeScreen::StartUpgrade() {
    if (!tool_ || !upgrade_ || tool_->IsMaxLevel()) return;
    // A second start would restart the running upgrade's timer.
    if (upgrade_->UpgradeInProcess()) return;
    // The buttons are not refreshed here; that is left to the OnUpgradeStarted subscription made
    // in Show.
    upgrade_->StartUpgrade();
}

void SummonUpgradeScreen::AdsSkip() {
    if (!upgrade_) return;
    upgrade_->AdsSkipTime();
    // Has to follow the skip, so that the remaining number is worked out from the count as it
    // stands afterwards.
    SetLimit();
}

void SummonUpgradeScreen::Skip() {
    // No refresh is needed for the countdown, as Update reads the timer anew when it next runs.
    if (upgrade_) upgrade_->SkipTime();
}

void SummonUpgradeScreen::CloseScreen() {
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI::Equipments
