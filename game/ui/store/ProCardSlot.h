#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ui/store/BaseItemsContainer.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/types/TypeName.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::UI {

// The place of the subscription card in the Pro section: the prefab at the address
// cardPrefab, made once under itemsParent when the content has it (an address, not a checked
// reference: the card comes with its own folder). Containers inside it start with the store's; a
// bare card is started with the saved subscription entry. Without the prefab the section
// part stays hidden.
class ProCardSlot final : public BaseItemsContainer {
    BUNKER_TYPE("Tarnwell.Game.UI", ProCardSlot, "Tarnwell")

public:
    std::string cardPrefab;
    Platform::NodeRef itemsParent;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    void PostInit() override;

    Platform::Node* Card() const { return card_.lock().get(); }

protected:
    void OnDestroy() override { handle_.Release(); }

private:
    Platform::Task<> MakeCard();

    std::shared_ptr<Platform::AssetManager> assets_;
    Platform::AssetHandle<Platform::Prefab> handle_;
    std::weak_ptr<Platform::Node> card_;
    std::vector<BaseItemsContainer*> inner_;
};

}  // namespace Tarnwell::Game::UI
