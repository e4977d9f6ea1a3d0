/*
 * Draws an item card from the item's data and the view config. Init looks up the picture by slot,
 * rarity and view id, the frame and background colours by rarity alone, and takes the level from
 * the item itself. These parts are independent, so a missing picture does not hold back the
 * colours or the level. FindLook is static so that other screens can get an item's title the same
 * way.
 */
#include "game/battle/screens/equipments/EquipmentItem.h"

#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Equipments {

using Data::Equipments::EquimentViewInfo;
using Data::Equipments::EquipmentsType;
using Data::Equipments::EquipmentsViewConfig;
using Managers::Battle::EquipmentSaveData;

void EquipmentItem::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("icon", icon).Required("levelText", levelText);
    fields("border", border)("background", background)("lvlLocalize", lvlLocalize);
}

void EquipmentItem::Inject(Platform::IObjectResolver& resolver) {
    viewConfig_ = resolver.ResolveOptional<EquipmentsViewConfig>();
}

// Searches in two steps: the slot and rarity select a set of looks, then ViewId selects one within
// it. Null means that either step found nothing. The returned pointer owns nothing, so it must not
// be kept beyond the config's life.
const EquimentViewInfo* EquipmentItem::FindLook(const EquipmentsViewConfig& config,
                                                const EquipmentSaveData& equipment,
                                                EquipmentsType type) {
    const Data::Equipments::EquipmentLooks* looks = config.GetLooks(type, equipment.Rarity);
    return looks != nullptr ? looks->Find(equipment.ViewId) : nullptr;
}

void EquipmentItem::Init(const std::shared_ptr<const EquipmentSaveData>& equipment,
                         EquipmentsType type) {
    if (!equipment) return;
    if (viewConfig_) {
        if (const EquimentViewInfo* look = FindLook(*viewConfig_, *equipment, type)) {
            if (ZazeZode::UI::AddressableImage* image = icon.Get()) {
                // The picture's task is not awaited, so Init goes on to the colours and level
                // without waiting for it to finish.
                Platform::Forget(image->Init(look->View));
            }
        }
        const auto& rarities = viewConfig_->RarityViewByType();
        if (auto rarity = rarities.find(equipment->Rarity); rarity != rarities.end()) {
            if (Platform::CanvasImage* image = border.Get()) {
                image->SetColor(rarity->second->BorderColor);
            }
            if (Platform::CanvasImage* image = background.Get()) {
                image->SetColor(rarity->second->BackgroundColor);
            }
        }
    }
    if (Platform::TextLabel* label = levelText.Get()) {
        label->SetText(ZazeZode::Modules::Localization::LocalizationUtils::Localize(
            lvlLocalize, static_cast<std::int64_t>(equipment->Level)));
    }
}

}  // namespace Tarnwell::Game::UI::Equipments
