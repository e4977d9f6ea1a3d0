#pragma once
// A board enemy: dragging an item that deals damage over it previews the blow on its health
// (tinted when the blow kills); a graded item that cannot hurt it says so in a board alert.

#include <memory>
#include <string>

#include "game/board/scene/items/ProgressItemController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Factories::Stats {
class StatInfoFactory;
}

namespace Tarnwell::Game::Board {

class ChangeHealthController;
class ProgressItemsManager;

class EnemyItemController final : public ProgressItemController {
    BUNKER_TYPE("Tarnwell.Game.Board", EnemyItemController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<ChangeHealthController> changeHealthController;
    std::string itemNotDamageLocalize;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    ZazeZode::Game::StatsType InteractiveType() const override {
        return ZazeZode::Game::StatsType::Damage;
    }
    Platform::Task<> Init(std::string itemId, const ZazeZode::Game::MergeItemData& data) override;
    void OnClick() override {}
    void ViewInteractWithItem(BaseItemController& dragged) override;
    void HideInteractWithItem() override;

private:
    void SetHealthShown(bool shown);

    std::shared_ptr<ProgressItemsManager> progressItemsManager_;
    std::shared_ptr<Factories::Stats::StatInfoFactory> statInfoFactory_;
    Platform::IObjectResolver* resolver_ = nullptr;
};

}  // namespace Tarnwell::Game::Board
