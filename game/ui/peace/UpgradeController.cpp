/*
 * Drives the upgrade view from a chosen piece to the finished merge. Init loads the piece and
 * fills the material list, and InitSubscribe connects the button and the card presses. Each choice
 * changes selectedItems_ and tempExp_ together, and UpdatePreview derives tempLevel_, newExp_ and
 * the labels from them. Upgrade sends those previewed values to the manager and runs Init again on
 * the resulting piece. Most methods return early when the manager or the piece is absent.
 */
#include "game/ui/peace/UpgradeController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/merge/components/DescriptionComponent.h"
#include "game/ui/peace/RarityTerm.h"
#include "game/ui/peace/UpgradeButtonPart.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Peace {

namespace {

const std::string kTag = Platform::LogTag("UpgradeController");

using ZazeZode::Modules::Localization::LocalizationUtils;

void SetShown(const Platform::NodeRef& ref, bool shown) {
    if (Platform::Node* node = ref.Get()) node->SetActive(shown);
}

void SetText(const Platform::ComponentRef<Platform::TextLabel>& ref, std::string text) {
    if (Platform::TextLabel* label = ref.Get()) label->SetText(std::move(text));
}

}  // namespace

void UpgradeController::VisitFields(Platform::FieldVisitor& fields) {
    fields("container", container).Required("item", item);
    fields("titleText", titleText)("rarityText", rarityText)("levelText", levelText);
    fields("newLevelText", newLevelText)("currentBuffValueText", currentBuffValueText);
    fields("nextBuffValueText", nextBuffValueText)("chosenItemsCountText", chosenItemsCountText);
    fields("expSlider", expSlider).Required("upgradeButton", upgradeButton);
    fields("unavailableUpgradeState", unavailableUpgradeState);
    fields.Required("equipmentsController", equipmentsController)
        .Required("selectCountController", selectCountController);
    fields("mergeCountKey", mergeCountKey)("levelKey", levelKey);
}

void UpgradeController::Inject(Platform::IObjectResolver& resolver) {
    manager_ = resolver.ResolveOptional<Economy::PeaceEquipmentsManager>();
    config_ = resolver.ResolveOptional<ZazeZode::Game::PeaceEquipmentsConfig>();
    localization_ = resolver.ResolveOptional<ZazeZode::Core::ILocalizationManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

void UpgradeController::InitPool() {
    if (UpgradePeaceEquipmentsController* list = equipmentsController.Get()) list->InitPool();
}

void UpgradeController::Init(Type type, const std::string& id) {
    selectedItems_.clear();
    // The id and type have to be set before CreateItems, which uses them to pick the cards and to
    // treat the target piece differently.
    if (UpgradePeaceEquipmentsController* list = equipmentsController.Get()) {
        list->SetCurrentEquipment(id);
        list->SetCurrentType(type);
        list->CreateItems();
        list->SortItems();
    }
    type_ = type;
    equipmentId_ = id;
    equipment_ = manager_ ? manager_->GetEquipment(type, id) : nullptr;
    const ZazeZode::Game::PeaceEquipmentData* data =
        equipment_ ? manager_->GetEquipmentData(equipment_->DataId) : nullptr;
    equipmentInfo_ = data ? data->GetComponent<ZazeZode::Game::PeaceEquipmentInfo>() : nullptr;
    desription_ = data ? data->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    // Stops before the card, labels and preview are touched, so they keep what they showed before,
    // although the material list has already been rebuilt.
    if (!equipment_ || equipmentInfo_ == nullptr) {
        Platform::Log::Warning(kTag + "No piece " + id);
        return;
    }
    if (PeaceEquipmentItem* card = item.Get()) card->Init(equipment_, -1);
    SetText(titleText,
            desription_ ? LocalizationUtils::Localize(desription_->Name) : std::string());
    // Stored before UpdatePreview runs, because the level limit and the experience steps are
    // looked up by rarity.
    rarityType_ = equipmentInfo_->RarityType;
    if (Platform::TextLabel* label = rarityText.Get()) {
        const auto text =
            localization_
                ? localization_->Get(RarityTerm(rarityType_),
                                     ZazeZode::Core::TermModification::DontModify, std::nullopt, {})
                : std::nullopt;
        label->SetText(text.value_or(std::string()));
        if (const auto* view = config_ ? config_->GetRarityView(rarityType_) : nullptr) {
            label->SetColor(view->BackgroundColor);
        }
    }
    tempLevel_ = equipment_->Level;
    // The count starts from the piece's stored progress, so chosen units add to it: 30 stored plus
    // units worth 50 previews 80.
    tempExp_ = static_cast<float>(equipment_->ExpProgress);
    UpdatePreview();
}

void UpgradeController::InitSubscribe() {
    if (!screenDisposables_) return;
    Platform::CompositeDisposable& disp = screenDisposables_->Disp();
    // The callbacks capture this, so each checks the weak pointer first and does nothing once the
    // component is gone.
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    if (ZazeZode::UI::UIButton* button = upgradeButton.Get()) {
        disp.Add(button->OnClick().Subscribe([this, weak] {
            if (!weak.expired()) Upgrade();
        }));
    }
    if (UpgradePeaceEquipmentsController* list = equipmentsController.Get()) {
        disp.Add(list->OnChooseItem().Subscribe([this, weak](PeaceEquipmentItem* card) {
            if (!weak.expired()) ChooseOrUnchoose(card);
        }));
    }
}

void UpgradeController::Show() {
    SetShown(container, true);
}

void UpgradeController::ChooseOrUnchoose(PeaceEquipmentItem* card) {
    if (card == nullptr || !manager_) return;
    const auto material = manager_->GetEquipment(card->Type(), card->Id());
    if (!material) return;
    const Rarity rarity = manager_->GetRarityType(material->DataId);
    // One unit of the target's own stack has to remain as the piece being upgraded. A stack of 3
    // offers 2, and a single unit offers 0, which matches neither branch below and leaves the
    // press without effect.
    const int maxCount = card->Id() == equipmentId_ ? material->Count - 1 : material->Count;
    if (auto chosen = selectedItems_.find(card->Id()); chosen != selectedItems_.end()) {
        // Uses the count stored at choosing time, so exactly the experience added then is taken
        // off; the entry can be erased only after this read.
        RemoveItem(rarity, material->Level, chosen->second);
        selectedItems_.erase(chosen);
        // RemoveItem already refreshed the view, but while the entry was still in the map. This
        // second refresh corrects the chosen count and the unavailable state.
        UpdatePreview();
        if (UpgradeButtonPart* mark = card->GetPart<UpgradeButtonPart>()) {
            mark->SetChoosenState(false);
        }
    } else if (maxCount == 1) {
        ChooseItem(*card, 1);
    } else if (maxCount > 1) {
        if (SelectCountController* selector = selectCountController.Get()) {
            // Nothing is chosen yet at this point: the card enters the selection only when
            // ChooseItem is called with a count.
            selector->Show(*card, maxCount);
            SetShown(container, false);
        }
    }
}

void UpgradeController::ChooseItem(PeaceEquipmentItem& card, int count) {
    if (!manager_ || count <= 0) return;
    const auto material = manager_->GetEquipment(card.Type(), card.Id());
    if (!material) return;
    // Stored before the experience is added, because the overload below refreshes the preview and
    // that reads the size of the map. The card must not be chosen already, since its entry is
    // replaced while its experience is added on top.
    selectedItems_[card.Id()] = count;
    ChooseItem(manager_->GetRarityType(material->DataId), material->Level, count);
    if (UpgradeButtonPart* mark = card.GetPart<UpgradeButtonPart>()) mark->SetChoosenState(true);
}

void UpgradeController::ChooseItem(Rarity rarity, int level, int count) {
    if (!manager_) return;
    // Experience scales with the units: 3 units worth 20 each add 60.
    tempExp_ += manager_->CalculateMergeExp(rarity, level) * static_cast<float>(count);
    UpdatePreview();
}

void UpgradeController::RemoveItem(Rarity rarity, int level, int count) {
    if (!manager_) return;
    tempExp_ -= manager_->CalculateMergeExp(rarity, level) * static_cast<float>(count);
    UpdatePreview();
}

std::string UpgradeController::BuffPercent(int level) const {
    // Reads manager_ unchecked, so callers must have tested it, as UpdatePreview does.
    const auto buff = manager_->GetMainBuff(type_, equipmentId_, level);
    const float percent = (buff && buff->Info ? buff->Info->Value : 0.0F) * 100.0F;
    // Rounds up to a whole percent: a value of 0.125 becomes 12.5 and shows as "13%". A level
    // without a main buff shows "0%".
    return std::to_string(static_cast<int>(std::ceil(percent))) + "%";
}

void UpgradeController::UpdatePreview() {
    if (!manager_ || !equipment_) return;
    const int level = equipment_->Level;
    const Economy::EquipmentUpgradeProgress progress =
        manager_->CheckUpgradeProgress(rarityType_, level, tempExp_);
    // The preview, and so the upgrade, ends at the rarity's maximum: experience past it is
    // not kept, and the bar shows full.
    const int cap = std::max(manager_->GetMaxLevel(rarityType_), level);
    float ratio = 0.0F;
    // The limit is never below the piece's own level, so a piece already past the rarity's maximum
    // is not previewed at a lower one. With a limit of 10, progress reaching level 12 gives level
    // 10, no leftover experience and a full bar.
    if (cap > 0 && progress.Level >= cap) {
        tempLevel_ = cap;
        newExp_ = 0.0F;
        ratio = 1.0F;
    } else {
        tempLevel_ = progress.Level;
        newExp_ = progress.Experience;
        // The test on NeedExp avoids a division by zero; 30 of 120 gives a quarter of the bar.
        ratio = progress.NeedExp > 0.0F ? progress.Experience / progress.NeedExp : 0.0F;
    }
    SetText(newLevelText, LocalizationUtils::Localize(levelKey, std::int64_t{tempLevel_}));
    if (Platform::Slider* bar = expSlider.Get()) bar->SetValue(std::clamp(ratio, 0.0F, 1.0F));
    SetText(currentBuffValueText, BuffPercent(level));
    SetText(nextBuffValueText, BuffPercent(tempLevel_));
    // The level is looked up again by id, falling back to the loaded record when the manager has
    // none.
    const auto now = manager_->GetEquipment(type_, equipmentId_);
    const int current = now ? now->Level : level;
    const int gain = tempLevel_ - current;
    // Level 3 with a preview of 5 shows "3" followed by a coloured "+2"; without a gain the second
    // part is empty.
    const std::string gainText =
        gain > 0 ? "<color=#2B9C06>+" + std::to_string(gain) + "</color>" : std::string();
    SetText(levelText,
            LocalizationUtils::Localize(levelKey, {std::to_string(current) + " " + gainText}));
    // Both this state and the count below go by cards, not units: one stack chosen with 4 units
    // counts as 1.
    SetShown(unavailableUpgradeState, selectedItems_.empty());
    SetText(chosenItemsCountText,
            LocalizationUtils::Localize(
                mergeCountKey,
                {"<color=#FEF1E2>" + std::to_string(selectedItems_.size()) + "</color>"}));
}

void UpgradeController::Upgrade() {
    if (selectedItems_.empty() || !manager_ || !equipment_) return;
    // The leftover experience is cut to a whole number here, so 37.8 is passed as 37.
    const std::optional<std::string> upgraded =
        manager_->UpgradeEquipment(type_, equipment_->DataId, tempLevel_, static_cast<int>(newExp_),
                                   equipmentId_, selectedItems_);
    // Starts over with the returned id, which clears the selection and rebuilds the list.
    // InitSubscribe is not repeated, and without a returned id the selection stays as it was.
    if (upgraded) Init(type_, *upgraded);
}

}  // namespace Tarnwell::Game::UI::Peace
