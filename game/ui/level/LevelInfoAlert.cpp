/*
 * Fills the level screen from the progression, energy and restoration services when it is shown.
 * Show sets the slider, next reward, level text and production rows first, then waits for the
 * creature, and only then runs the base screen's Show. Services are resolved as optional, so a
 * part whose service is absent is skipped or falls back to a default.
 */
#include "game/ui/level/LevelInfoAlert.h"

#include <utility>

#include "game/data/merge/components/DescriptionComponent.h"
#include "game/economy/restoration/BunkerEnergyRestoration.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

void LevelInfoAlert::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields("bunkerSkeleton", bunkerSkeleton)("levelText", levelText);
    fields("nextRewardController", nextRewardController)("slider", slider);
    fields("statItemTemplate", statItemTemplate)("statsParent", statsParent);
    fields.Required("closeButton", closeButton);
    fields("maxLocalizeKey", maxLocalizeKey)("lvlLocalizeKey", lvlLocalizeKey);
}

// The resolver itself is kept as well, because the stat rows are created later and need injecting
// then.
void LevelInfoAlert::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    progressionManager_ = resolver.ResolveOptional<Board::ProgressionManager>();
    energyRestorationManager_ = resolver.ResolveOptional<Economy::EnergyRestorationManager>();
    progressionConfig_ = resolver.ResolveOptional<ZazeZode::Game::ProgressionConfig>();
    energyManager_ = resolver.ResolveOptional<Economy::EnergyManager>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
    resolver_ = &resolver;
}

void LevelInfoAlert::OnDestroy() {
    creature_.Release();
    BaseScreen::OnDestroy();
}

// A click handler cannot await, so the closing task is left to run by itself.
void LevelInfoAlert::CloseScreen() {
    Platform::Forget(CloseCurrentScreen(true));
}

Platform::Task<> LevelInfoAlert::Show(bool fast) {
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &LevelInfoAlert::CloseScreen);
    }
    if (LevelProgressSlider* progress = slider.Get()) progress->Show(maxLocalizeKey);
    // Without a progression manager the screen shows level 1.
    const int level = progressionManager_ ? progressionManager_->Level() : 1;
    if (RewardController* next = nextRewardController.Get(); next && progressionManager_) {
        const auto* row = progressionManager_->GetLevelData(level);
        // Both tests must hold for the reward to be withheld: on the last level, a reward in its
        // row is still shown until CheckUpgradeLevel is true.
        const bool atTop =
            progressionManager_->IsLastLevel(level) && progressionManager_->CheckUpgradeLevel();
        // The current level's own row holds the reward for leaving it, so at level 3 the first
        // reward of row 3 is shown. Null covers a missing row, an empty reward list and the top.
        RewardController::Reward reward =
            (!atTop && row != nullptr && !row->Rewards.empty()) ? row->Rewards.front() : nullptr;
        next->GetNode().SetActive(reward != nullptr);
        if (reward) Platform::Forget(next->InitByReward(reward, false));
    }
    if (Platform::TextLabel* label = levelText.Get(); label && progressionConfig_) {
        // Takes the last row as the highest level, so ProgressLevels must be in rising order. With
        // no rows the current level stands in: level 4 is then shown against a maximum of 4.
        const int last = progressionConfig_->ProgressLevels.empty()
                             ? level
                             : progressionConfig_->ProgressLevels.back().KrakenLevel;
        label->SetText(LocalizationUtils::Localize(lvlLocalizeKey, level) + " (" +
                       LocalizationUtils::Localize(maxLocalizeKey) + " " + std::to_string(last) +
                       ")");
    }
    // The rows are made before the creature is awaited, so their icons can load during the same
    // wait.
    ShowProductionStats();
    Platform::Task<> creature =
        creature_.Load(assets_.get(), progressionConfig_.get(), level, bunkerSkeleton);
    co_await std::move(creature);
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await std::move(show);
}

// Rebuilds the rows from scratch: one copy of the template for each restoration that is a
// BunkerEnergyRestoration. Other kinds of restoration are passed over.
void LevelInfoAlert::ShowProductionStats() {
    // Rows of an earlier call are destroyed first, otherwise showing the screen again would double
    // them. This happens even when the checks below end the method.
    for (Main::StatItem* row : statItems_) Platform::Destroy(row->GetNode());
    statItems_.clear();
    Main::StatItem* original = statItemTemplate.Get();
    Platform::Node* parent = statsParent.Get();
    if (!energyRestorationManager_ || original == nullptr || parent == nullptr) return;
    for (const auto& restoration : energyRestorationManager_->Restorations()) {
        if (dynamic_cast<const Economy::BunkerEnergyRestoration*>(restoration.get()) == nullptr) {
            continue;
        }
        Platform::InstantiateParams params;
        params.parent = parent;
        Platform::Node& copy = Platform::Instantiate(original->GetNode(), params);
        copy.SetActive(true);
        // Injection comes before Init, so that the copy's components have their services when the
        // row is filled.
        if (resolver_ != nullptr) Platform::InjectHierarchy(copy, *resolver_);
        auto* row = copy.GetComponent<Main::StatItem>();
        if (row == nullptr) continue;
        const auto* energy =
            energyManager_ ? energyManager_->GetEnergyData(restoration->Key) : nullptr;
        const auto* description =
            energy ? energy->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
        // The first config entry with the same key gives the count. With no match or no config it
        // stays 0 and the row reads "+0".
        int count = 0;
        if (progressionConfig_) {
            for (const auto& produced : progressionConfig_->EnergyRestorations) {
                if (produced.EnergyRestorationData.Key == restoration->Key) {
                    count = produced.EnergyRestorationData.Count;
                    break;
                }
            }
        }
        // Each row's icon loads on its own, so a slow one does not hold up the other rows. Without
        // a description the row gets an empty asset reference and an empty title, which leaves the
        // template's title as it is.
        Platform::Forget(row->Init(
            ZazeZode::Game::StatsType::EnergyRestoration,
            description ? description->Icon : Platform::AssetReference(), count,
            description ? LocalizationUtils::Localize(description->Name) : std::string(), false));
        statItems_.push_back(row);
    }
}

}  // namespace Tarnwell::Game::UI
