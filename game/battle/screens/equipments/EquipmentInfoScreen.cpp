/*
 * Shows one item's details from the parameters the screen was opened with. Show fills the widgets
 * first, then runs the base class's show, and wires the back button once that has finished. Fill
 * reads the item, the view config and the equipments manager and changes none of them. Each widget
 * is tested before use, so an unset reference skips just its own part.
 */
#include "game/battle/screens/equipments/EquipmentInfoScreen.h"

#include <optional>
#include <string>
#include <utility>

#include "common/format/AmountUtils.h"
#include "game/battle/screens/equipments/RarityName.h"
#include "platform/di/IObjectResolver.h"
#include "platform/log/Log.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Equipments {

namespace {
const std::string kTag = Platform::LogTag("EquipmentInfoScreen");
}  // namespace

using ZazeZode::Modules::Localization::LocalizationUtils;

void EquipmentInfoScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields.Required("equipmentStatsContainer", equipmentStatsContainer)
        .Required("equipmentItem", equipmentItem)
        .Required("backButton", backButton);
    fields("rarityText", rarityText)("powerText", powerText)("titleText", titleText)(
        "typeText", typeText)("rarityBg", rarityBg);
}

void EquipmentInfoScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    viewConfig_ = resolver.ResolveOptional<Data::Equipments::EquipmentsViewConfig>();
    equipments_ = resolver.ResolveOptional<Managers::Battle::EquipmentsManager>();
    localization_ = resolver.ResolveOptional<ZazeZode::Core::ILocalizationManager>();
}

void EquipmentInfoScreen::Fill(const EquipmentScreenParams& params) {
    const Managers::Battle::EquipmentSaveData& equipment = *params.EquipmentSaveData;
    if (EquipmentStatsContainer* stats = equipmentStatsContainer.Get()) stats->Init(equipment);
    if (EquipmentItem* card = equipmentItem.Get())
        card->Init(params.EquipmentSaveData, params.Type);
    if (Platform::TextLabel* label = rarityText.Get()) {
        label->SetText(RarityName(localization_, equipment.Rarity));
    }
    // Null when there is no view config or it has no look for this slot, rarity and view id. The
    // title is then emptied, whereas the colour, slot and score below are left untouched when
    // their source is absent.
    const Data::Equipments::EquimentViewInfo* look =
        viewConfig_ ? EquipmentItem::FindLook(*viewConfig_, equipment, params.Type) : nullptr;
    if (Platform::TextLabel* label = titleText.Get()) {
        label->SetText(look != nullptr ? LocalizationUtils::Localize(look->Title) : std::string());
    }
    if (Platform::CanvasImage* image = rarityBg.Get(); image != nullptr && viewConfig_) {
        const auto& rarities = viewConfig_->RarityViewByType();
        if (auto rarity = rarities.find(equipment.Rarity); rarity != rarities.end()) {
            image->SetColor(rarity->second->BackgroundColor);
        }
    }
    if (Platform::TextLabel* label = typeText.Get(); label != nullptr && viewConfig_) {
        label->SetText(LocalizationUtils::Localize(viewConfig_->GetTypeLocalizeKey(params.Type)));
    }
    if (Platform::TextLabel* label = powerText.Get(); label != nullptr && equipments_) {
        label->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(
            equipments_->GetEquipmentScore(equipment)));
    }
}

Platform::Task<> EquipmentInfoScreen::Show(bool fast) {
    // Both tests are needed: the parameters can be absent, and they can also carry a null item,
    // which Fill would dereference. In either case the error is logged and the screen still opens
    // with its back button working, so the player can leave it.
    if (Params() && Params()->EquipmentSaveData) {
        Fill(*Params());
    } else {
        Platform::Log::Error(kTag + "Shown without an item");
    }
    // Runs after the fill, so the widgets already hold this item's data when the base class starts
    // to show the screen.
    Platform::Task<> show = BaseScreenOf::Show(fast);
    co_await std::move(show);
    if (ZazeZode::UI::UIButton* button = backButton.Get()) {
        // Reached only when the base show has completed, so this handler does not see taps made
        // before then.
        SubscribeWhileAlive(button->OnClick(), &EquipmentInfoScreen::Back);
    }
}

Platform::Task<> EquipmentInfoScreen::Back() {
    return CloseCurrentScreen(false);
}

}  // namespace Tarnwell::Game::UI::Equipments
