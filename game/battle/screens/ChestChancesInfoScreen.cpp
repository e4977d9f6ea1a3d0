/*
 * Lists the equipment of the rarity given in the screen's params, each piece drawn by a pooled
 * copy of one template. Injection supplies the configs, OnAfterInstantiate builds the pool, and
 * Show then sets the title, fills the list, runs the base opening and connects the close button,
 * in that order. Title and list each read the rarity from the params, so their fallbacks have to
 * stay the same.
 */
#include "game/battle/screens/ChestChancesInfoScreen.h"

#include <string>
#include <utility>
#include <vector>

#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/rewards/PeaceEquipmentReward.h"
#include "platform/async/Forget.h"
#include "platform/async/WhenAll.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::Battle {

namespace {

using ZazeZode::Game::PeaceEquipmentRarityType;

// Gives Items something lasting to refer to while there is no pool.
const std::vector<UI::PeaceEquipmentRewardController*> kNoItems;

std::string RarityTerm(PeaceEquipmentRarityType rarity) {
    switch (rarity) {
        case PeaceEquipmentRarityType::Common:
            return "Rarities/COMMON";
        case PeaceEquipmentRarityType::Rare:
            return "Rarities/RARE";
        case PeaceEquipmentRarityType::Epic:
            return "Rarities/EPIC";
        case PeaceEquipmentRarityType::Legendary:
            return "Rarities/LEGENDARY";
    }
    // Reached only by a value outside the four cases, which an enum can hold after a cast; it is
    // titled as common.
    return "Rarities/COMMON";
}

}  // namespace

void ChestChancesInfoScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf<RarityScreenParams>::VisitFields(fields);
    fields.Required("rewardTemplate", rewardTemplate).Required("rewardsRect", rewardsRect);
    fields("rarityText", rarityText);
    fields.Required("closeButton", closeButton);
}

void ChestChancesInfoScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf<RarityScreenParams>::Inject(resolver);
    peaceEquipmentsConfig_ = resolver.ResolveOptional<ZazeZode::Game::PeaceEquipmentsConfig>();
    localization_ = resolver.ResolveOptional<ZazeZode::Core::ILocalizationManager>();
    resolver_ = &resolver;
}

void ChestChancesInfoScreen::OnAfterInstantiate(
    std::shared_ptr<const ZazeZode::UI::ScreenElement> element) {
    BaseScreenOf<RarityScreenParams>::OnAfterInstantiate(std::move(element));
    UI::PeaceEquipmentRewardController* original = rewardTemplate.Get();
    Platform::Node* parent = rewardsRect.Get();
    if (original == nullptr || parent == nullptr) return;
    // With the template or the container missing the pool stays empty, and CreateItems then leaves
    // the list blank instead of failing.
    itemsPool_.emplace(*original, *parent);
}

const std::vector<UI::PeaceEquipmentRewardController*>& ChestChancesInfoScreen::Items() const {
    return itemsPool_ ? itemsPool_->PooledItems() : kNoItems;
}

Platform::Task<> ChestChancesInfoScreen::Show(bool fast) {
    // Missing params count as Common, here and in CreateItems alike.
    const PeaceEquipmentRarityType rarity =
        Params() ? Params()->RarityType : PeaceEquipmentRarityType::Common;
    if (Platform::TextLabel* label = rarityText.Get(); label != nullptr && localization_) {
        const std::string term = RarityTerm(rarity);
        // A term without a translation is shown as its key: Epic would read "Rarities/EPIC".
        label->SetText(localization_->Get(term).value_or(term));
    }
    Platform::Task<> items = CreateItems();
    // Awaited before the base Show, so the items are filled by the time the opening starts.
    co_await items;
    Platform::Task<> show = BaseScreenOf<RarityScreenParams>::Show(fast);
    co_await show;
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        // Subscribed after the opening has ended, so a click during it does not reach Close.
        SubscribeWhileAlive(button->OnClick(), &ChestChancesInfoScreen::Close);
    }
}

Platform::Task<> ChestChancesInfoScreen::CreateItems() {
    if (!itemsPool_ || !peaceEquipmentsConfig_) co_return;
    if (resolver_ != nullptr) itemsPool_->Init(*resolver_);
    // Takes back the items of an earlier fill; otherwise a second Show would add to them.
    itemsPool_->ReleaseAll();
    const PeaceEquipmentRarityType rarity =
        Params() ? Params()->RarityType : PeaceEquipmentRarityType::Common;
    std::vector<Platform::Task<>> fills;
    for (const ZazeZode::Game::PeaceEquipmentTitleData& row :
         peaceEquipmentsConfig_->Equipments()) {
        const std::shared_ptr<ZazeZode::Game::PeaceEquipmentData>& data = row.EntityData();
        const auto* info =
            data ? data->GetComponent<ZazeZode::Game::PeaceEquipmentInfo>() : nullptr;
        // Rows without data or without equipment info are skipped, as they have no rarity to
        // compare.
        if (info == nullptr || info->RarityType != rarity) continue;
        fills.push_back(itemsPool_->Get().InitByReward(
            std::make_shared<ZazeZode::Game::PeaceEquipmentReward>(data->Id(), 0), false));
    }
    Platform::Task<> all = Platform::WhenAll(std::move(fills));
    // The fills are collected first and awaited together, so the method ends when every item is
    // ready, not after the first.
    co_await all;
}

// The pooled items go with the screen's nodes: given back afterwards they would be gone.
void ChestChancesInfoScreen::OnDestroy() {
    itemsPool_.reset();
    BaseScreenOf::OnDestroy();
}

void ChestChancesInfoScreen::Close() {
    // A click handler can't await, so the closing runs on after this returns.
    Platform::Forget(CloseCurrentScreen(true));
}

}  // namespace Tarnwell::Game::Battle
