/*
 * Declares the screen together with the widgets it drives. The public references and terms are
 * filled through VisitFields and the managers through Inject; both have to happen before
 * OnAfterInstantiate, which needs the template, the container and the resolver to make the rows.
 * Show comes after that, since it works on those rows.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/model/tool/GenerationToolManager.h"
#include "game/battle/model/tool/UpgradeGenerationManager.h"
#include "game/battle/screens/equipments/RarityChanceItem.h"
#include "game/battle/screens/equipments/neighbours/LimitedAdsButton.h"
#include "game/battle/screens/equipments/neighbours/PriceButton.h"
#include "game/data/battle/equipments/RarityChanceConfig.h"
#include "game/data/rewards/Currency.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Equipments {

// The generation tool's upgrade: the odds of every rarity now and after the next level, the
// tool's level, the start of the timed upgrade for hard currency, and while it runs the time
// left with two ways to shorten it: a paid skip and a daily number of rewarded-ad skips.
class SummonUpgradeScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", SummonUpgradeScreen, "Tarnwell.Runtime")

public:
    static constexpr const char* StartSource = "start_equipment_upgrade";
    // Shared by the paid skip and the ad skip, so the source alone does not tell the two apart.
    static constexpr const char* SkipSource = "generation_upgrade_skip";

    Platform::ComponentRef<PriceButton> priceButton;
    Platform::ComponentRef<PriceButton> skipButton;
    Platform::ComponentRef<LimitedAdsButton> adsButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    Platform::ComponentRef<Platform::TextLabel> currentLevelTextPanel;
    Platform::ComponentRef<Platform::TextLabel> nextLevelTextPanel;
    Platform::ComponentRef<Platform::TextLabel> currentLevelText;
    Platform::ComponentRef<Platform::TextLabel> currencySkipTimeText;
    // The whole duration of an upgrade, written by UpdateButtonsView; upgradeTimeText below is the
    // time left, written by Update.
    Platform::ComponentRef<Platform::TextLabel> fullUpgradeTimeText;
    Platform::ComponentRef<Platform::TextLabel> upgradeTimeText;
    // UpdateButtonsView shows one of these two containers and hides the other, depending on
    // whether an upgrade is running.
    Platform::NodeRef upgradeActiveContainer;
    Platform::NodeRef upgradeInactiveContainer;
    Platform::ComponentRef<Platform::Slider> timeProgressBar;
    Platform::NodeRef container;
    // Copied once per rarity; the copies, not the template, go into items_.
    Platform::ComponentRef<RarityChanceItem> rarityChanceItemTemplate;
    std::string levelLocalize;
    std::string airdropLocalize;
    // Stands in for the next level's number at the top level. The rows have a maxLocalize of their
    // own.
    std::string maxLocalize;
    std::string skipLocalize;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) override;
    Platform::Task<> Show(bool fast) override;

    Platform::Task<> UpdateView();
    void UpdateLevelsView();
    Platform::Task<> UpdateButtonsView();
    void StartUpgrade();
    void AdsSkip();
    void Skip();
    void CloseScreen();

    const std::vector<RarityChanceItem*>& Items() const { return items_; }

protected:
    void Update(const Platform::FrameTime& time) override;

private:
    std::shared_ptr<ZazeZode::Game::Currency> HardPrice(float amount) const;
    void SetLimit();

    // This and the next two may be null, so each use has to check first.
    std::shared_ptr<Managers::Battle::GenerationToolManager> tool_;
    std::shared_ptr<Managers::Battle::UpgradeGenerationManager> upgrade_;
    std::shared_ptr<const Data::Equipments::RarityChanceConfig> config_;
    // Weak, so the screen does not keep the resolver alive; it is locked just while the rows are
    // made.
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    // Plain pointers that own nothing: they are valid as long as the row nodes under the container
    // exist. Filled in OnAfterInstantiate, in the order of kRarities.
    std::vector<RarityChanceItem*> items_;
};

}  // namespace Tarnwell::Game::UI::Equipments
