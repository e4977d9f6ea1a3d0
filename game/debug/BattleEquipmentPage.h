#pragma once

#include <memory>
#include <string>

#include "core/contracts/screens/IScreenSystem.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/data/battle/equipments/EquipmentsRarityType.h"
#include "game/data/battle/equipments/EquipmentsType.h"

namespace Tarnwell::Debug {

// Summons a piece of hero equipment of a chosen slot and rarity and puts it on; opens the
// equipment screen.
class BattleEquipmentPage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/BATTLE_GEAR";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    // Until a rarity is chosen the summon is asked for rarity 0, which is none: the
    // generator makes of it what it makes of any rarity without data.
    void Generate();
    void OpenEquipments();

private:
    std::shared_ptr<Game::Managers::Battle::EquipmentsManager> equipments_;
    std::weak_ptr<ZazeZode::Core::IScreenSystem> screens_;
    Game::Data::Equipments::EquipmentsType type_ = Game::Data::Equipments::EquipmentsType::Head;
    Game::Data::Equipments::EquipmentsRarityType rarityType_{0};
};

}  // namespace Tarnwell::Debug
