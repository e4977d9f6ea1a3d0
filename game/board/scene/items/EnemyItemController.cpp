/*
 * Previews on an enemy what a dragged item would do to it. ViewInteractWithItem reads the dragged
 * item's data: a damage component leads to the health widget, and a merge item with a level but no
 * damage leads to an alert. The health comes from the enemy's saved progress record and the blow
 * from the stat factory. HideInteractWithItem takes the preview away again.
 */
#include "game/board/scene/items/EnemyItemController.h"

#include <cstdlib>

#include "game/board/model/alerts/BlackAlertInfo.h"
#include "game/board/model/progress/EnemyProgressItemSaveData.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/board/scene/items/ChangeHealthController.h"
#include "game/board/scene/items/MergeItemController.h"
#include "game/data/merge/components/DamageComponent.h"
#include "game/data/merge/components/HealthComponent.h"
#include "game/data/merge/components/ShowLevelComponent.h"
#include "game/ui/items/StatInfoFactory.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/reactive/MessageBus.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::Board {

using ZazeZode::Game::StatsType;

void EnemyItemController::VisitFields(Platform::FieldVisitor& fields) {
    ProgressItemController::VisitFields(fields);
    fields("changeHealthController", changeHealthController);
    fields("itemNotDamageLocalize", itemNotDamageLocalize);
}

void EnemyItemController::Inject(Platform::IObjectResolver& resolver) {
    ProgressItemController::Inject(resolver);
    // Kept as a raw pointer because the message bus is looked up only when an alert is due, so the
    // resolver must outlive this controller.
    resolver_ = &resolver;
    progressItemsManager_ = resolver.ResolveOptional<ProgressItemsManager>();
    statInfoFactory_ = resolver.ResolveOptional<Factories::Stats::StatInfoFactory>();
}

Platform::Task<> EnemyItemController::Init(std::string itemId,
                                           const ZazeZode::Game::MergeItemData& data) {
    // Hidden before the await, so the widget does not show stale values while the base class is
    // still initialising.
    SetHealthShown(false);
    co_await ProgressItemController::Init(std::move(itemId), data);
}

void EnemyItemController::SetHealthShown(bool shown) {
    if (ChangeHealthController* health = changeHealthController.Get()) {
        health->GetNode().SetActive(shown);
    }
}

void EnemyItemController::ViewInteractWithItem(BaseItemController& dragged) {
    const ZazeZode::Game::MergeItemData* draggedData = dragged.Data();
    if (draggedData == nullptr || Data() == nullptr) return;
    if (const auto* damage = draggedData->GetComponent<ZazeZode::Game::DamageComponent>()) {
        const auto* maxHealth = Data()->GetComponent<ZazeZode::Game::HealthComponent>();
        // A record of another type casts to null and ends the preview just as a missing record or
        // manager does.
        auto record = progressItemsManager_ ? std::dynamic_pointer_cast<EnemyProgressItemSaveData>(
                                                  progressItemsManager_->GetItem(Data()->Id()))
                                            : nullptr;
        // Without the enemy's saved record there is nothing to preview.
        if (record == nullptr) return;
        const int health = record->Health;
        // The blow with the player's buffs, as the stat rows count it. The rows show damage
        // as a loss (negative); the preview takes its size, or a killing blow would never
        // show death and the bars would run backwards.
        std::optional<Factories::Stats::StatInfo> stat =
            statInfoFactory_ ? statInfoFactory_->CreateSpecificStat(draggedData->Id(), *damage)
                             : std::nullopt;
        // A stat value of -12 becomes a blow of 12; when the factory is missing or returns no
        // stat, the item's plain damage is used.
        const int blow = stat ? std::abs(stat->Value) : damage->Value;
        if (ChangeHealthController* widget = changeHealthController.Get()) {
            // Without a health component the current health also serves as the maximum, so an
            // enemy with health left shows a full bar.
            widget->Init(blow, health, maxHealth != nullptr ? maxHealth->Value : health);
        }
        // Shown only after Init has filled the widget, so the previous preview's numbers do not
        // appear.
        SetHealthShown(true);
        if (damage->Value >= health) ChangeInteractionType(StatsType::Damage, true);
        return;
    }
    // Reached only by items without a damage component, since the branch above returns. Other
    // controllers, and merge items without a level component, are ignored silently.
    if (dynamic_cast<MergeItemController*>(&dragged) != nullptr &&
        draggedData->HasComponent<ZazeZode::Game::ShowLevelComponent>()) {
        auto bus =
            resolver_ != nullptr ? resolver_->ResolveOptional<Platform::MessageBus>() : nullptr;
        if (bus) {
            bus->Publish(BlackAlertInfo{
                ZazeZode::Modules::Localization::LocalizationUtils::Localize(itemNotDamageLocalize),
                std::nullopt});
        }
    }
}

void EnemyItemController::HideInteractWithItem() {
    // Resets both the tint and the widget without checking which was used, so it also suits a drag
    // that only raised the alert.
    ChangeInteractionType(StatsType::None, false);
    SetHealthShown(false);
}

}  // namespace Tarnwell::Game::Board
