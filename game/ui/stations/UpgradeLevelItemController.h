/*
 * Declares the tier row of the research page, itself a parent of upgrade rows drawn from its own
 * pool. Init takes a tier and the disposable that collects the rows' subscriptions, and Dispose
 * gives the rows back. The template and the parent node are marked Required in VisitFields, unlike
 * the heading and the keys.
 */
#pragma once

#include <memory>
#include <string>

#include "game/data/upgrades/UpgradesTierData.h"
#include "game/ui/stations/BasePageItem.h"
#include "game/ui/stations/UpgradeItem.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/ViewPool.h"

namespace ZazeZode::Game {
class ProgressionConfig;
}

namespace Tarnwell::Game::Economy {
class AvailabilityManager;
}

namespace Tarnwell::Game::UI::Stations {

// One tier of research upgrades: its heading and its upgrades; a locked tier names the bunker
// level that opens it.
class UpgradeLevelItemController final : public BasePageItem {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", UpgradeLevelItemController, "Tarnwell.Game")

public:
    std::string openFeatureLocalizeKey;
    Platform::ComponentRef<Platform::TextLabel> levelText;
    std::string levelLocalizeKey;
    Platform::ComponentRef<UpgradeItem> upgradeItemTemplate;
    Platform::NodeRef itemsParent;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(const ZazeZode::Game::UpgradesTierData& tier,
              Platform::CompositeDisposable& subscriptions);
    // Releases the pooled rows; the subscriptions passed to Init are not touched here.
    void Dispose() override;

    // Empty while no pool exists.
    const std::vector<UpgradeItem*>& Items() const;

private:
    // Not owned; Init uses it to set up the pool.
    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<Economy::AvailabilityManager> availabilityManager_;
    std::shared_ptr<const ZazeZode::Game::ProgressionConfig> progressionConfig_;
    std::unique_ptr<ZazeZode::UI::ViewPool<UpgradeItem>> pool_;
};

}  // namespace Tarnwell::Game::UI::Stations
