/*
 * Fills either the canvas stat row or the world icon and value, and reveals the container only
 * once that is done.
 */
#include "game/ui/items/FeedLabelController.h"

#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Main {

Platform::Task<> FeedLabelController::Show(Factories::Stats::StatInfo stat) {
    // Holds the component's memory while the coroutine is suspended.
    auto keep = shared_from_this();
    if (StatItem* row = statItem.Get()) {
        Platform::Task<> init = row->Init(stat.StatType, stat.Asset, stat.Value, {}, false);
        co_await std::move(init);
    } else {
        if (Platform::SpriteRenderer* icon = worldIcon.Get()) icon->SetSpriteReference(stat.Asset);
        if (Platform::WorldText* value = worldValue.Get()) {
            value->SetText(StatItem::FormatValue(stat.Value));
        }
    }
    // The component may have been destroyed during the await, even though keep still holds the
    // object.
    if (IsDestroyed()) co_return;
    if (Platform::Node* node = container.Get()) node->SetActive(true);
}

void FeedLabelController::Hide() {
    if (Platform::Node* node = container.Get()) node->SetActive(false);
}

}  // namespace Tarnwell::Game::UI::Main
