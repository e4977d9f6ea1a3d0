/*
 * Fills an item card from one item and, if given, a second one to compare it with. Init hands the
 * work on: the nested card draws the picture and level, rows_ builds the stat rows from the
 * template, and the score badge gets both items. Name and rarity are set here from the view config
 * and localization. The rows are laid out in a last step, after a wait of one frame.
 */
#include "game/battle/screens/equipments/EquipmentInfoItem.h"

#include <optional>
#include <string>
#include <utility>

#include "game/battle/screens/equipments/RarityName.h"
#include "platform/async/Delay.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/layout/LayoutRebuilder.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Equipments {

using Managers::Battle::EquipmentSaveData;

void EquipmentInfoItem::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("equipmentItem", equipmentItem)
        .Required("statsContainer", statsContainer)
        .Required("statItemTemplate", statItemTemplate);
    fields("rarityText", rarityText)("titleText", titleText)("scoreController", scoreController);
}

void EquipmentInfoItem::Inject(Platform::IObjectResolver& resolver) {
    viewConfig_ = resolver.ResolveOptional<Data::Equipments::EquipmentsViewConfig>();
    localization_ = resolver.ResolveOptional<ZazeZode::Core::ILocalizationManager>();
    resolver_ = resolver.ResolveOptional<Platform::IObjectResolver>();
}

Platform::Task<> EquipmentInfoItem::Init(std::shared_ptr<const EquipmentSaveData> equipment,
                                         Data::Equipments::EquipmentsType type,
                                         std::shared_ptr<const EquipmentSaveData> compared) {
    if (!equipment) co_return;
    // The coroutine touches members again after the frame wait, so it keeps an owning reference to
    // the component in its frame; without it the component could be destroyed during the wait.
    std::shared_ptr<Platform::Component> self = shared_from_this();
    if (EquipmentItem* card = equipmentItem.Get()) card->Init(equipment, type);
    // The resolver is held only weakly, so it is locked here for the fill; if it is gone, Fill
    // receives a null pointer.
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    rows_.Fill(*equipment, compared.get(), statItemTemplate.Get(), statsContainer.Get(),
               resolver.get());
    if (Platform::TextLabel* label = titleText.Get()) {
        const Data::Equipments::EquimentViewInfo* look =
            viewConfig_ ? EquipmentItem::FindLook(*viewConfig_, *equipment, type) : nullptr;
        label->SetText(
            look != nullptr
                ? ZazeZode::Modules::Localization::LocalizationUtils::Localize(look->Title)
                : std::string());
    }
    if (Platform::TextLabel* label = rarityText.Get()) {
        label->SetText(RarityName(localization_, equipment->Rarity));
        if (viewConfig_) {
            const auto& rarities = viewConfig_->RarityViewByType();
            if (auto rarity = rarities.find(equipment->Rarity); rarity != rarities.end()) {
                label->SetColor(rarity->second->BackgroundColor);
            }
        }
    }
    if (ChangeScoreController* badge = scoreController.Get()) {
        badge->GetNode().SetActive(compared != nullptr);
        // The compared item goes in as the current one and the shown item as the next. If they
        // score 80 and 100, the badge reads the difference as +20; swapping the arguments would
        // turn the sign and the colour around.
        if (compared) badge->Init(*compared, *equipment);
    }
    co_await Platform::NextFrame();
    RebuildLayout();
}

void EquipmentInfoItem::RebuildLayout() {
    if (!statsContainer) return;
    if (Platform::RectTransform* rect = statsContainer->GetRectTransform()) {
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

}  // namespace Tarnwell::Game::UI::Equipments
