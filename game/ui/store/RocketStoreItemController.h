/*
 * Declares a real-money card with extra image references, which VisitFields exposes by name and
 * Init colours from the row. Buying and confirmation are inherited unchanged.
 */
#pragma once

#include <string>
#include <vector>

#include "game/ui/store/RealStoreItemController.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// A rocket pack's card, tinted in the pack's three colours.
class RocketStoreItemController final : public RealStoreItemController {
    BUNKER_TYPE("Tarnwell.Game.UI", RocketStoreItemController, "Tarnwell")

public:
    Platform::ComponentRef<Platform::CanvasImage> mainRarityImage;
    Platform::ComponentRef<Platform::CanvasImage> lightRarityImage;
    // A list, unlike the main and light images, so any number of parts can share the dark colour;
    // it may be empty.
    std::vector<Platform::ComponentRef<Platform::CanvasImage>> darkRarityImage;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Init(Params storeItemParams, std::string source, bool combineTitleAndAmount) override;
};

}  // namespace Tarnwell::Game::UI
