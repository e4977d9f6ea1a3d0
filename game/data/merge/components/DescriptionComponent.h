#pragma once

#include <string>

#include "core/configs/AddressableIconSource.h"
#include "core/configs/BaseComponent.h"
#include "core/currency/ICurrencyComponent.h"
#include "game/data/energy/IEnergyComponent.h"
#include "game/data/equipment/IPeaceEquipmentComponent.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "platform/engine/AssetReference.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The display name, description (terms) and icon of a row. It belongs to every entity config
// (its typed or base list), so it takes the component roles of the game's configs; its icon
// is the row's addressable icon, as the debug menu's pickers show it.
class DescriptionComponent : public Core::BaseComponent,
                             public IMergeItemComponent,
                             public IEnergyComponent,
                             public IPeaceEquipmentComponent,
                             public Modules::Currency::ICurrencyComponent,
                             public Core::AddressableIconSource {
    BUNKER_TYPE("ZazeZode.Game", DescriptionComponent, "ZazeZode.Game")

public:
    std::string Name;
    std::string Description;
    Platform::AssetReference Icon;

    std::string Title() const override { return "Описание"; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("Name", Name);
        fields("Description", Description);
        fields("Icon", Icon);
    }

protected:
    const Platform::AssetReference& IconReference() const override { return Icon; }
};

}  // namespace ZazeZode::Game
