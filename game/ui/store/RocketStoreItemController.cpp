/*
 * Starts the card as a real-money one and then tints its images with the three colours of its
 * rocket row.
 */
#include "game/ui/store/RocketStoreItemController.h"

#include <utility>

#include "game/data/store/RocketShopItemData.h"

namespace Tarnwell::Game::UI {

void RocketStoreItemController::VisitFields(Platform::FieldVisitor& fields) {
    RealStoreItemController::VisitFields(fields);
    fields("mainRarityImage", mainRarityImage)("lightRarityImage", lightRarityImage);
    fields("darkRarityImage", darkRarityImage);
}

void RocketStoreItemController::Init(Params storeItemParams, std::string source,
                                     bool combineTitleAndAmount) {
    RealStoreItemController::Init(std::move(storeItemParams), std::move(source),
                                  combineTitleAndAmount);
    const auto* row = dynamic_cast<const ZazeZode::Game::RocketShopItemData*>(Data().get());
    // A row of another type, or none, leaves the images in the colours they already have.
    if (row == nullptr) return;
    if (Platform::CanvasImage* image = mainRarityImage.Get()) image->SetColor(row->MainColor);
    if (Platform::CanvasImage* image = lightRarityImage.Get()) image->SetColor(row->LightColor);
    // Every image in the list gets the same dark colour, and an unset reference is skipped.
    for (const auto& dark : darkRarityImage) {
        if (Platform::CanvasImage* image = dark.Get()) image->SetColor(row->DarkColor);
    }
}

}  // namespace Tarnwell::Game::UI
