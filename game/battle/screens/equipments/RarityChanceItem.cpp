/*
 * Fills one row of the odds table: the rarity's name and colours, then its two chances. InitRarity
 * writes what depends on the rarity and the language, while Init or InitMaxLevel writes the chance
 * labels, so the two halves can be refreshed apart. Inject has to come before InitRarity, because
 * both the translation and the colours are looked up through what it resolves.
 */
#include "game/battle/screens/equipments/RarityChanceItem.h"

#include <optional>
#include <utility>

#include "common/format/AmountUtils.h"
#include "game/battle/screens/equipments/RarityName.h"
#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Equipments {

void RarityChanceItem::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("currentChanceText", currentChanceText)
        .Required("nextChanceText", nextChanceText)
        .Required("rarityText", rarityText);
    fields("currentBg", currentBg)("nextBg", nextBg)("nextBgTransparency", nextBgTransparency)(
        "maxLocalize", maxLocalize);
}

void RarityChanceItem::Inject(Platform::IObjectResolver& resolver) {
    localization_ = resolver.ResolveOptional<ZazeZode::Core::ILocalizationManager>();
    viewConfig_ = resolver.ResolveOptional<Data::Equipments::EquipmentsViewConfig>();
}

std::string RarityChanceItem::ChanceText(float chance) {
    return ZazeZode::Common::AmountUtils::ToPrettyString(chance * 100.0f) + "%";
}

void RarityChanceItem::InitRarity(Data::Equipments::EquipmentsRarityType rarity) {
    RarityType = rarity;
    if (Platform::TextLabel* label = rarityText.Get()) {
        label->SetText(RarityName(localization_, rarity));
    }
    // The name is already written here, so without a config, or with no entry for this rarity,
    // just the backgrounds keep the colours they had.
    if (!viewConfig_) return;
    const auto& rarities = viewConfig_->RarityViewByType();
    auto view = rarities.find(rarity);
    if (view == rarities.end()) return;
    Platform::ColorF color = view->second->BackgroundColor;
    if (Platform::CanvasImage* image = currentBg.Get()) image->SetColor(color);
    // color is a local copy, so the config stays as it is. currentBg has to be painted before this
    // step, or it would take the replaced alpha as well.
    color.a = nextBgTransparency;
    if (Platform::CanvasImage* image = nextBg.Get()) image->SetColor(color);
}

void RarityChanceItem::Init(float current, float next) {
    if (Platform::TextLabel* label = currentChanceText.Get()) label->SetText(ChanceText(current));
    if (Platform::TextLabel* label = nextChanceText.Get()) label->SetText(ChanceText(next));
}

// At the top level there is no next chance to show, so the second label gets the maxLocalize term
// in capitals instead of a percentage.
void RarityChanceItem::InitMaxLevel(float chance) {
    if (Platform::TextLabel* label = currentChanceText.Get()) label->SetText(ChanceText(chance));
    if (Platform::TextLabel* label = nextChanceText.Get()) {
        label->SetText(
            ZazeZode::Modules::Localization::LocalizationUtils::LocalizeToUpper(maxLocalize));
    }
}

}  // namespace Tarnwell::Game::UI::Equipments
