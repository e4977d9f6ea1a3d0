#pragma once
// The bunker-equipment screens made from their prefabs over the game's model on the shipped
// design data, English texts filled in; pieces are owned and slotted through the manager.

#include <optional>
#include <string>

#include "game/data/equipment/PeaceEquipmentInfo.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "tests/game/ui/ScreenWorld.h"
#include "tests/game/ui/ScreensWorld.h"

namespace Tarnwell::Game::UI::Tests {

class PeaceWorld : public ScreenWorld {
protected:
    using Type = ZazeZode::Game::PeaceEquipmentType;
    using Rarity = ZazeZode::Game::PeaceEquipmentRarityType;

    void SetUp() override {
        ScreenWorld::SetUp();
        ZazeZode::Modules::Localization::LocalizationUtils::Init(english_);
        StartGame({}, [this](Platform::ContainerBuilder& builder) {
            builder.RegisterInstance(english_).As<ZazeZode::Core::ILocalizationManager>();
        });
        manager = Get<Economy::PeaceEquipmentsManager>();
    }

    // The design data's kind of that slot and rarity.
    std::string Kind(Type type, Rarity rarity) {
        for (const auto& row : Get<ZazeZode::Game::PeaceEquipmentsConfig>()->Equipments()) {
            const auto* info =
                row.EntityData()
                    ? row.EntityData()->GetComponent<ZazeZode::Game::PeaceEquipmentInfo>()
                    : nullptr;
            if (info && info->Type == type && info->RarityType == rarity)
                return row.EntityData()->Id();
        }
        ADD_FAILURE() << "no kind";
        return {};
    }
    // A new stack of `count` pieces; its id.
    std::string Own(Type type, Rarity rarity, int level = 1, int count = 1) {
        const std::optional<std::string> id =
            manager->AddEquipment(Kind(type, rarity), count, level, 0);
        EXPECT_TRUE(id);
        return id.value_or("");
    }
    int OwnedStacks(Type type) {
        auto owned = manager->Equipments().find(type);
        return owned == manager->Equipments().end() ? 0 : static_cast<int>(owned->second.size());
    }
    static std::string Label(const Platform::ComponentRef<Platform::TextLabel>& label) {
        return label.Get() != nullptr ? label.Get()->Text() : std::string("<none>");
    }
    static bool Active(const Platform::Node* node) { return node != nullptr && node->ActiveSelf(); }

    std::shared_ptr<Economy::PeaceEquipmentsManager> manager;
    std::shared_ptr<ShippedEnglish> english_ = std::make_shared<ShippedEnglish>();
};

}  // namespace Tarnwell::Game::UI::Tests
