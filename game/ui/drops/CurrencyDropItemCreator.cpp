/*
 * Turns granted currencies into bursts of icons that fly to a counter. FlyCurrencies wraps each
 * currency in its own creator and hands it to the drop system; CreateDropItems then picks the
 * target position, loads the icon and builds the burst. The counter found there is remembered in
 * target_, which PostRelease later uses for the pulse, so CreateDropItems has to come first.
 */
#include "game/ui/drops/CurrencyDropItemCreator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/random/RandomUtils.h"
#include "core/currency/CurrencyConfig.h"
#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/ui/drops/SceneTargets.h"
#include "game/ui/rewards/CurrenciesContainer.h"
#include "game/ui/rewards/CurrencyItem.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::UI {

// The fraction is cut off before the limits apply: 1 gives 2 icons, 7.9 gives 7 and 50 gives 12.
// Infinity and NaN cannot be converted to int, so they take the minimum.
int CurrencyDropItemCreator::SpawnCount(double amount) {
    if (!std::isfinite(amount)) return minSpawnCount;
    return std::clamp(static_cast<int>(amount), minSpawnCount, maxSpawnCount);
}

int CurrencyDropItemCreator::FlyCurrencies(
    Board::DropItemsCreator& dropItemsCreator,
    const std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward>>& rewards,
    Platform::Vector3 from) {
    int flights = 0;
    for (const auto& reward : rewards) {
        // The cast gives null for a null reward as well as for another kind, and both are skipped
        // and not counted.
        auto currency = std::dynamic_pointer_cast<const ZazeZode::Game::Currency>(reward);
        if (!currency) continue;
        dropItemsCreator.CreateDropItem(
            std::make_shared<CurrencyDropItemCreator>(std::move(currency), from, false));
        // Counts each currency handed over; IsAvailable is not consulted here.
        ++flights;
    }
    return flights;
}

// CreateDropItems reads currency_ without a null check, so it must run only when this is true.
bool CurrencyDropItemCreator::IsAvailable() const {
    return currency_ && currency_->CurrencyKey.HasValue() &&
           !currency_->CurrencyKey.ToString().empty();
}

Platform::Task<std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData>>
CurrencyDropItemCreator::CreateDropItems() {
    // Stays at its default value when there is no resolver, no container or no counter to aim at.
    Platform::Vector3 target;
    auto targets = resolver_ ? resolver_->ResolveOptional<SceneTargets>() : nullptr;
    if (CurrenciesContainer* container = targets ? targets->Currencies() : nullptr) {
        std::vector<CurrencyItem*> counters;
        // References that resolve to nothing are left out, so the search and the random choice
        // below see only live counters.
        for (const auto& item : container->Items()) {
            if (CurrencyItem* counter = item.Get()) counters.push_back(counter);
        }
        auto matched = std::find_if(counters.begin(), counters.end(), [&](CurrencyItem* counter) {
            return counter->CurrencyKey() == currency_->CurrencyKey;
        });
        if (matched != counters.end()) {
            target_ = *matched;
            target = (*matched)->GetNode().GetTransform().Position();
        } else if (!counters.empty()) {
            const auto index = static_cast<std::size_t>(ZazeZode::Common::RandomUtils::NextLong(
                0, static_cast<std::int64_t>(counters.size())));
            target = counters[index]->GetNode().GetTransform().Position();
        }
    }
    std::shared_ptr<const Platform::Sprite> icon;
    auto config = resolver_
                      ? resolver_->ResolveOptional<ZazeZode::Modules::Currency::CurrencyConfig>()
                      : nullptr;
    const auto* row = config ? config->Find(currency_->CurrencyKey.ToString()) : nullptr;
    const auto* description =
        row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    // If the config, its row, the description or the drop creator is missing, the burst is still
    // made, with a null icon.
    if (description != nullptr && dropItemsCreator_) {
        icon = co_await dropItemsCreator_->LoadSprite(description->Icon);
    }
    co_return IconBurst(std::move(icon), SpawnCount(currency_->Amount), target, timeSpawn);
}

Platform::Task<> CurrencyDropItemCreator::PostRelease() {
    // The reference is read again here because the counter may have gone while the icons were
    // flying.
    if (CurrencyItem* counter = target_.Get()) co_await counter->PulsationAnim();
}

}  // namespace Tarnwell::Game::UI
