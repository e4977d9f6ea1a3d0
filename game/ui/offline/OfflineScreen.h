#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/energy/EnergyManager.h"
#include "game/economy/restoration/OfflineScreenParams.h"
#include "game/ui/offline/EnergyItem.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::Board {
class DropItemsCreator;
class IRewardDropCreators;
}  // namespace Tarnwell::Game::Board

namespace Tarnwell::Game::UI {

// What came back while the game was away: the time away and one row per energy. The energy
// was credited when the time was applied; OK flies three icons of each opened energy from its
// row to the energy panel, then closes.
class OfflineScreen final : public ZazeZode::UI::BaseScreenOf<Economy::OfflineScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", OfflineScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> offlineText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> okButton;
    std::vector<Platform::ComponentRef<EnergyItem>> energyItems;
    std::string timeFormatKey;

    // Hours (not wrapped at a day), minutes and seconds away, each without a leading zero.
    static std::array<std::string, 3> TimeParts(std::int64_t seconds);

    // What the main screen does when its view is made: at every launch but the first, the
    // screen with the start-up catch-up's gains, also when nothing came back.
    static void ShowAtStart(Platform::IObjectResolver& resolver);

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Show(bool fast) override;
    void DropItems();

private:
    void OnOk();
    void SetTimeText();
    void Relocalize();

    std::shared_ptr<Economy::EnergyManager> energyManager_;
    std::shared_ptr<Board::DropItemsCreator> dropItemsCreator_;
    std::weak_ptr<Board::IRewardDropCreators> rewardDropCreators_;
};

}  // namespace Tarnwell::Game::UI
