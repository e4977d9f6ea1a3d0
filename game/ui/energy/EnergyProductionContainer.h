#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/board/model/items/IItemStorageService.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/keys/EnergyKey.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "game/ui/energy/ItemHeadController.h"
#include "game/ui/energy/LockedState.h"
#include "platform/assets/AssetHandle.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/render/Sprite.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/ViewPool.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::UI::Energy {

// One energy's section of the production screen, filled at every show: its name, icon and
// amount against its maximum with a bar, what it gains a minute, and the bunker's mark and the
// heads of the board items that produce it; a closed energy names the item that opens it.
// Head pictures are loaded once per kind and kept until the section goes.
class EnergyProductionContainer : public Platform::Component,
                                  public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Energy", EnergyProductionContainer, "Tarnwell.Game")

public:
    static constexpr float productionSeconds = 60.0F;
    // Minutes the rate is averaged over: ten hours keep it right to a hundredth.
    static constexpr float rateMinutes = 600.0F;

    ZazeZode::Game::EnergyKey energyKey;
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<Platform::TextLabel> amountText;
    Platform::ComponentRef<Platform::TextLabel> productionText;
    Platform::ComponentRef<Platform::Slider> slider;
    Platform::ComponentRef<LockedState> lockedState;
    Platform::NodeRef bunkerItem;
    Platform::ComponentRef<ItemHeadController> headItem;
    Platform::NodeRef headParent;
    int maxHeadItems = 12;
    std::string minutesLocalize;

    EnergyProductionContainer();
    ~EnergyProductionContainer() override;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    Platform::Task<> CreateHeadItems();

    const std::vector<ItemHeadController*>& Heads() const;
    std::size_t CachedIcons() const { return cachedIcons_.size(); }

protected:
    void OnDestroy() override;

private:
    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<ZazeZode::Game::EnergyConfig> energyConfig_;
    std::shared_ptr<Economy::EnergyManager> energyManager_;
    std::shared_ptr<Economy::EnergyRestorationManager> energyRestorationManager_;
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<Platform::AssetManager> assets_;
    std::map<std::string, Platform::AssetHandle<Platform::Sprite>> cachedIcons_;
    std::unique_ptr<ZazeZode::UI::ViewPool<ItemHeadController>> itemsPool_;
    // A later run of CreateHeadItems takes over from an earlier one still loading.
    int headsRun_ = 0;
};

}  // namespace Tarnwell::Game::UI::Energy
