/*
 * Fills the alert for the piece named in its params and lets the player slot it, take it out or go
 * on to its upgrade. Show looks the piece up, fills the widgets, wires the buttons and then starts
 * the base show. The button actions read the params and the manager's state afresh at the click
 * instead of keeping the piece. The buff rows are copies of a template, tracked in buffInfoItems_
 * so that a later Show can replace them.
 */
#include "game/ui/peace/PeaceEquipmentInfoScreen.h"

#include <string>
#include <utility>

#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/ui/peace/RarityTerm.h"
#include "game/ui/peace/UpgradePeaceEquipmentScreenParams.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Peace {

namespace {

const std::string kTag = Platform::LogTag("PeaceEquipmentInfoScreen");

}  // namespace

using ZazeZode::Modules::Localization::LocalizationUtils;

void PeaceEquipmentInfoScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields.Required("peaceEquipmentItem", peaceEquipmentItem);
    fields("titleText", titleText)("levelText", levelText)("rarityText", rarityText);
    fields("buttonText", buttonText);
    fields.Required("setButton", setButton).Required("closeButton", closeButton);
    fields("upgradeButton", upgradeButton);
    fields.Required("buffInfoItem", buffInfoItem).Required("buffsContainer", buffsContainer);
    fields("mainBuffItem", mainBuffItem);
    fields("levelKey", levelKey)("setKey", setKey)("removeKey", removeKey);
}

void PeaceEquipmentInfoScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    // A plain pointer kept for the buff rows made later, so the resolver must live for as long as
    // rows are made.
    resolver_ = &resolver;
    manager_ = resolver.ResolveOptional<Economy::PeaceEquipmentsManager>();
    config_ = resolver.ResolveOptional<ZazeZode::Game::PeaceEquipmentsConfig>();
    localization_ = resolver.ResolveOptional<ZazeZode::Core::ILocalizationManager>();
}

Platform::Task<> PeaceEquipmentInfoScreen::Show(bool fast) {
    const auto params = Params();
    // Each lookup rests on the one before, and a gap anywhere gives null down the chain, so the
    // check of piece and info below covers them all.
    const auto piece =
        manager_ && params ? manager_->GetEquipment(params->Type, params->EquipmentId) : nullptr;
    const ZazeZode::Game::PeaceEquipmentData* data =
        piece ? manager_->GetEquipmentData(piece->DataId) : nullptr;
    const auto* info = data ? data->GetComponent<ZazeZode::Game::PeaceEquipmentInfo>() : nullptr;
    // Kept out of that check: a piece without a description still fills the alert, with an empty
    // title.
    const auto* description =
        data ? data->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (piece && info) {
        // -1 is the value AmountPart reads as no override of the saved count.
        if (PeaceEquipmentItem* card = peaceEquipmentItem.Get()) card->Init(piece, -1);
        if (Platform::TextLabel* label = levelText.Get()) {
            // The level goes in as text with its maximum: level 3 of 10 is passed as "3/10".
            label->SetText(LocalizationUtils::Localize(
                levelKey, {std::to_string(piece->Level) + "/" +
                           std::to_string(manager_->GetMaxLevel(info->RarityType))}));
        }
        if (Platform::TextLabel* label = titleText.Get()) {
            label->SetText(description ? LocalizationUtils::Localize(description->Name)
                                       : std::string());
        }
        if (Platform::TextLabel* label = rarityText.Get()) {
            const std::string term = RarityTerm(info->RarityType);
            // Asked from the localization manager directly because its result is optional: a
            // missing term or manager gives an empty label.
            const auto text =
                localization_
                    ? localization_->Get(term, ZazeZode::Core::TermModification::DontModify,
                                         std::nullopt, {})
                    : std::nullopt;
            label->SetText(text.value_or(std::string()));
            if (const auto* view = config_ ? config_->GetRarityView(info->RarityType) : nullptr) {
                label->SetColor(view->BackgroundColor);
            }
        }
        if (MainBuffItem* buff = mainBuffItem.Get()) buff->Init(info->Type, *piece);
        MakeBuffRows(*info);
        if (Platform::TextLabel* label = buttonText.Get()) {
            // Makes the same test as SetOrRemove, so the label names what the click will do: a
            // piece in use offers removal.
            label->SetText(LocalizationUtils::Localize(
                manager_->IsUsedEquipment(params->Type, params->EquipmentId) ? removeKey : setKey));
        }
    } else if (params) {
        // Also reached when the piece exists but its data or info does not. Without params there
        // is no id to report.
        Platform::Log::Warning(kTag + "No piece " + params->EquipmentId);
    }
    // The buttons are wired outside the piece check, so the alert can be closed even when no piece
    // was found.
    if (ZazeZode::UI::UIButton* button = setButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &PeaceEquipmentInfoScreen::SetOrRemove);
    }
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &PeaceEquipmentInfoScreen::Close);
    }
    if (ZazeZode::UI::UIButton* button = upgradeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &PeaceEquipmentInfoScreen::OpenUpgrade);
    }
    // Started after the widgets are filled and the buttons wired, and not awaited, so this task
    // ends without waiting for the base show.
    Platform::Forget(BaseScreenOf::Show(fast));
    co_return;
}

void PeaceEquipmentInfoScreen::MakeBuffRows(const ZazeZode::Game::PeaceEquipmentInfo& info) {
    // Rows of an earlier Show go first, or the old and new buffs would stand together. The list is
    // cleared right after, since its pointers no longer lead to live rows.
    for (BuffInfoItem* row : buffInfoItems_) Platform::Destroy(row->GetNode());
    buffInfoItems_.clear();
    BuffInfoItem* original = buffInfoItem.Get();
    Platform::Node* parent = buffsContainer.Get();
    if (original == nullptr || parent == nullptr) return;
    const ZazeZode::Game::PeaceEquipmentRarityType rarity = info.RarityType;
    // The manager is used unchecked: Show calls this only with a piece in hand, which it can get
    // only from a manager.
    for (const auto& buff : manager_->GetAdditionalBuffs(info)) {
        if (!buff) continue;
        Platform::InstantiateParams where;
        where.parent = parent;
        where.resolver = resolver_;
        // The resolver goes along because a row takes its rarity colours from an injected config.
        Platform::Node& copy = Platform::Instantiate(original->GetNode(), where);
        // The template may be kept hidden in the layout, so the copy is switched on explicitly.
        copy.SetActive(true);
        BuffInfoItem* row = copy.GetComponent<BuffInfoItem>();
        if (row == nullptr) continue;
        row->Init(*buff, rarity);
        buffInfoItems_.push_back(row);
    }
}

void PeaceEquipmentInfoScreen::SetOrRemove() {
    const auto params = Params();
    if (!manager_ || !params) return;
    // Asked again at the click, so the choice follows the slot's present state and not the label
    // written in Show.
    if (manager_->IsUsedEquipment(params->Type, params->EquipmentId)) {
        // The type alone is enough here, as a slot holds one piece.
        manager_->RemoveEquipmentFromSlot(params->Type);
    } else {
        manager_->SetEquipment(params->Type, params->EquipmentId);
    }
    Close();
}

void PeaceEquipmentInfoScreen::OpenUpgrade() {
    // Read before the close, so the type and id are in hand whatever closing does to the screen.
    const auto params = Params();
    Platform::Forget(CloseCurrentScreen(true));
    auto screens = GetScreenSystem();
    // Tested after the close has started, so this alert goes away even when the upgrade alert
    // cannot be opened.
    if (!screens || !params) return;
    Platform::Forget(
        screens->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::UpgradePeaceEquipment, true,
                            std::make_shared<const UpgradePeaceEquipmentScreenParams>(
                                params->Type, params->EquipmentId)));
}

void PeaceEquipmentInfoScreen::Close() {
    // A click handler cannot await, so the closing task is left to run by itself.
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI::Peace
