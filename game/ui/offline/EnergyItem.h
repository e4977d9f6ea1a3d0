#pragma once

#include <memory>
#include <optional>

#include "game/board/model/items/IItemStorageService.h"
#include "game/data/keys/EnergyKey.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "game/ui/offline/LockedState.h"
#include "platform/async/Task.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/ViewPool.h"

namespace Tarnwell::Game::UI {

// One energy of the offline-income screen: what came back while away, the amount now against
// the pool, and who produced it: the bunker's mark and the heads of the board items that
// produce it, at most maxHeadItems of them. An energy not open yet shows only which item
// opens it.
class EnergyItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", EnergyItem, "Tarnwell.Game")

public:
    ZazeZode::Game::EnergyKey energyKey;
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;
    Platform::ComponentRef<Platform::TextLabel> amountText;
    Platform::ComponentRef<Platform::TextLabel> addValueText;
    Platform::ComponentRef<LockedState> lockedState;
    Platform::ComponentRef<Platform::Slider> slider;
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> headItem;
    Platform::NodeRef headParent;
    Platform::NodeRef bunkerItem;
    int maxHeadItems = 12;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    const ZazeZode::Game::EnergyKey& EnergyKey() const { return energyKey; }
    bool IsOpened() const;
    Platform::Task<> Init(int addValue);
    // A locked row names its opening item anew, in the current language.
    void Relocalize();
    void CreateHeadItems();
    // The head views shown by the last Init.
    const std::vector<ZazeZode::UI::AddressableImage*>& Heads() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Economy::EnergyManager> energyManager_;
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<Economy::EnergyRestorationManager> energyRestorationManager_;
    Platform::IObjectResolver* resolver_ = nullptr;
    std::unique_ptr<ZazeZode::UI::ViewPool<ZazeZode::UI::AddressableImage>> itemsPool_;
};

}  // namespace Tarnwell::Game::UI
