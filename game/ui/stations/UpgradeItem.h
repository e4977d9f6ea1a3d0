/*
 * Declares the row for one upgrade, which also serves as a base for rows that add to it. The
 * widgets are references bound through VisitFields and may be empty, Inject supplies the services,
 * and Init ties the row to an upgrade. UpdateView draws from that state and runs again after a
 * purchase; a derived row overrides it and reads the protected accessors once the base version has
 * finished.
 */
#pragma once

#include <memory>
#include <string>

#include "game/data/upgrades/UpgradeData.h"
#include "game/ui/prices/PriceButton.h"
#include "game/ui/stations/BasePageItem.h"
#include "game/ui/stations/BuffInfoContainer.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Tarnwell::Game::Economy {
class UpgradesManager;
}

namespace Tarnwell::Game::UI::Stations {

// One upgrade: its grade, the buff now and at the next grade, and the price of the next grade
// (a press pays it and buys the grade); at the last grade, the max mark. A locked upgrade
// shows "???" and the hint of what opens it, with no price.
class UpgradeItem : public BasePageItem {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", UpgradeItem, "Tarnwell.Game")

public:
    static constexpr const char* PriceSource = "buy_upgrade";

    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;
    Platform::ComponentRef<Platform::CanvasImage> bgImage;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<Platform::TextLabel> descriptionText;
    Platform::ComponentRef<Platform::TextLabel> levelText;
    Platform::ComponentRef<PriceButton> priceButton;
    Platform::NodeRef maxState;
    Platform::ComponentRef<BuffInfoContainer> buffInfo;
    Platform::ComponentRef<Platform::TextLabel> featureUnlockText;
    std::string maxLevelKey;
    std::string levelKey;
    Platform::NodeRef activeContainer;
    Platform::NodeRef inactiveContainer;
    Platform::ColorF unlockedColor{1.0F, 1.0F, 1.0F, 1.0F};
    Platform::ColorF lockedColor{0.5F, 0.5F, 0.5F, 1.0F};
    // A locked icon is tinted black at alpha 0.8; an open one gets plain white, which has no field
    // here.
    Platform::ColorF iconLockedColor{0.0F, 0.0F, 0.0F, 0.8F};
    Platform::ColorF lockedTitleColor{0.6F, 0.6F, 0.6F, 1.0F};
    Platform::ColorF unlockedTitleColor{1.0F, 1.0F, 1.0F, 1.0F};

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init(std::shared_ptr<const ZazeZode::Game::UpgradeData> data,
                          Platform::CompositeDisposable& subscriptions, bool available,
                          std::string unlockHint);
    // An override must await this version before it uses GradeIndex(), which is set here.
    virtual Platform::Task<> UpdateView();
    void BuyUpgrade();
    // True in this class whatever the lock state, which is kept in isAvailable_.
    virtual bool CheckAvailable() const { return true; }

    // Empty until Init stores an upgrade.
    std::string UpgradeKey() const { return upgradeData_ ? upgradeData_->Id : std::string(); }
    PriceButton* GetPriceButton() const { return priceButton.Get(); }
    bool IsInited() const { return isInited_; }

protected:
    const ZazeZode::Game::UpgradeData* Data() const { return upgradeData_.get(); }
    // Index of the grade whose icon is shown: 0 both for level -1 and for level 0.
    int GradeIndex() const { return gradeIndex_; }
    bool IsAvailable() const { return isAvailable_; }

private:
    static Platform::Task<> Redraw(std::shared_ptr<UpgradeItem> self);

    // Not owned; Init passes it on to the price button, so it must still exist then.
    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<Economy::UpgradesManager> upgradesManager_;
    std::shared_ptr<const ZazeZode::Game::UpgradeData> upgradeData_;
    int gradeIndex_ = 0;
    bool isAvailable_ = false;
    std::string openDescription_;
    // Turns true once the first UpdateView has finished, for a locked upgrade too, and is not
    // reset.
    bool isInited_ = false;
};

}  // namespace Tarnwell::Game::UI::Stations
