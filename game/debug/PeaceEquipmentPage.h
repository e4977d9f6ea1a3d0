#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "game/data/equipment/PeaceEquipmentRarityType.h"
#include "game/data/equipment/PeaceEquipmentType.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"

namespace Tarnwell::Debug {

// Adds pieces of bunker equipment of a chosen type and rarity, each a random kind of them; or
// a set to look at the equipment screens with, and opens them.
class PeaceEquipmentPage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/PEACE_GEAR";
    // Pieces one press adds at most: each is a record of its own, so a count typed in the
    // billions would hold the game for minutes and bloat the save.
    static constexpr std::int32_t MaxCount = 1000;

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    // count pieces of the level (at most MaxCount), none for a count of 0 or less or without a
    // kind that fits.
    void Generate();
    // Every kind once at level 3 and a stack of three of each slot's first kind, with the
    // equipment's feature open.
    void GrantSet();

private:
    std::shared_ptr<Game::Economy::PeaceEquipmentsManager> equipments_;
    std::shared_ptr<const ZazeZode::Game::PeaceEquipmentsConfig> config_;
    Platform::IObjectResolver* resolver_ = nullptr;
    std::int32_t count_ = 1;
    std::int32_t level_ = 1;
    ZazeZode::Game::PeaceEquipmentType type_ = ZazeZode::Game::PeaceEquipmentType::Generator;
    ZazeZode::Game::PeaceEquipmentRarityType rarity_ =
        ZazeZode::Game::PeaceEquipmentRarityType::Common;
};

}  // namespace Tarnwell::Debug
