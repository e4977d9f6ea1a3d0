/*
 * Fills one buff row: the texts come from the buff, the colours from the config's view of the
 * rarity. The texts are written first, so a missing config or view still leaves a readable row
 * with the colours it already had.
 */
#include "game/ui/peace/BuffInfoItem.h"

#include "game/economy/buffs/BuffLocalizeUtils.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Peace {

void BuffInfoItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("valueText", valueText)("descriptionText", descriptionText)("border", border);
    fields("background", background)("valueBackground", valueBackground);
}

void BuffInfoItem::Inject(Platform::IObjectResolver& resolver) {
    config_ = resolver.ResolveOptional<ZazeZode::Game::PeaceEquipmentsConfig>();
}

void BuffInfoItem::Init(const ZazeZode::Game::BaseBuffData& buff,
                        ZazeZode::Game::PeaceEquipmentRarityType rarity) {
    if (Platform::TextLabel* label = descriptionText.Get()) {
        label->SetText(Economy::BuffLocalizeUtils::Localize(buff));
    }
    if (Platform::TextLabel* label = valueText.Get()) label->SetText(buff.GetValue());
    if (!config_) return;
    const auto& views = config_->RarityViewByType();
    const auto view = views.find(rarity);
    // A rarity may be absent from the map or mapped to null; both cases end here before an image
    // is touched.
    if (view == views.end() || view->second == nullptr) return;
    // The row is drawn lighter than the card: the frame in the rarity's pale colour.
    if (Platform::CanvasImage* image = border.Get()) image->SetColor(view->second->BackgroundColor);
    // The two colours trade places in a row: BorderColor fills the background, while
    // BackgroundColor tints the frame and the plate behind the value.
    if (Platform::CanvasImage* image = background.Get()) image->SetColor(view->second->BorderColor);
    if (Platform::CanvasImage* image = valueBackground.Get()) {
        image->SetColor(view->second->BackgroundColor);
    }
}

}  // namespace Tarnwell::Game::UI::Peace
