/*
 * Fills one entry of the enemy or visitor list from a config row and the player's saved progress.
 * Inject must run first, because PostInstantiate reads the services it stores; PostInstantiate
 * then picks the locked or unlocked look and leaves the entry at scale zero. SpawnAnimation brings
 * it to full size, so an entry that never gets that call stays invisible. The row and the saved
 * record are kept as plain pointers, which the text, head and info methods read later.
 */
#include "game/ui/progressitems/ProgressItemInfoItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/merge/components/MergeItemHeadComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/OpenConditionReward.h"
#include "game/ui/params/ProgressItemInfoParams.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

// A field is offered to the visitor under its own name. A new public field has to be added here
// too, or the visitor never sees it.
void ProgressItemInfoItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("infoButton", infoButton)("viewController", viewController)("itemName", itemName);
    fields("itemDesc", itemDesc)("progressText", progressText)("lockedInfoText", lockedInfoText);
    fields("progressSlider", progressSlider)("lockedContainer", lockedContainer);
    fields("descriptionContainer", descriptionContainer)("lockedColor", lockedColor);
    fields("activeNameColor", activeNameColor)("rewardController", rewardController);
    fields("lvlLocalizeKey", lvlLocalizeKey)("descriptionLocalize", descriptionLocalize);
    fields("spawnDuration", spawnDuration)("headItemTemplate", headItemTemplate);
    fields("headParent", headParent);
}

// Every service is resolved as optional, so the methods below test each pointer before use and
// fall back to an empty, zero or default result.
void ProgressItemInfoItem::Inject(Platform::IObjectResolver& resolver) {
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
    progressItemsConfig_ = resolver.ResolveOptional<ZazeZode::Game::ProgressItemsConfig>();
    progressItemsManager_ = resolver.ResolveOptional<Board::ProgressItemsManager>();
    progressionConfig_ = resolver.ResolveOptional<ZazeZode::Game::ProgressionConfig>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
    itemChainsConfig_ = resolver.ResolveOptional<ZazeZode::Game::ItemChainsConfig>();
    // Only the address is kept. The resolver must outlive this entry, since CreateHeads uses it to
    // inject the heads it makes.
    resolver_ = &resolver;
}

// The row is not copied, so it must stay alive and in place as long as this entry. The order
// matters: data_ and saved_ have to be set before the texts and heads are built, because those
// methods read them.
void ProgressItemInfoItem::PostInstantiate(const ZazeZode::Game::ItemProgressData& data,
                                           Platform::CompositeDisposable& disp) {
    // Starts at nothing so that SpawnAnimation has something to grow from.
    GetTransform().SetLocalScale({0.0F, 0.0F, 0.0F});
    data_ = &data;
    const std::string id = data.KeyName.ToString();
    // The row is null when the storage service is absent or does not know the id. The entry then
    // gets no picture, an empty name and no reward, but its progress or locked text is still
    // filled in.
    const auto* row = itemStorageService_ ? itemStorageService_->GetItemData(id) : nullptr;
    if (Main::UIItemViewController* view = viewController.Get(); view && row) {
        // The picture's task is not awaited, so the rest of the entry is filled without waiting
        // for it.
        Platform::Forget(
            view->Init(row->GetComponent<ZazeZode::Game::MergeItemViewComponent>(), false));
    }
    const auto* description =
        row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (Platform::TextLabel* label = itemName.Get()) {
        label->SetText(description ? LocalizationUtils::Localize(description->Name)
                                   : std::string());
    }
    // Unlocked means that the manager has an activated record with this id. The manager's record
    // is only pointed to, and if two records shared an id the last one would win, as the loop does
    // not stop at a match.
    saved_ = nullptr;
    if (progressItemsManager_) {
        for (const auto& record : progressItemsManager_->ActivatedProgressItems()) {
            if (record && record->Id == id) saved_ = record.get();
        }
    }
    if (Main::UIItemViewController* view = viewController.Get()) {
        // The lock is shown by tint alone: the same picture is used in both states, and the
        // default lockedColor, opaque black, turns it into a silhouette.
        view->SetColor(saved_ ? Platform::ColorF::White() : lockedColor);
    }
    // Only a first reward that is a board item is shown.
    const auto* rewards =
        row ? row->GetComponent<ZazeZode::Game::InteractionRewardComponent>() : nullptr;
    // Stays null unless the first reward is an ItemReward. With a list of some other reward
    // followed by an item, nothing is shown, because later rewards are not looked at.
    RewardController::Reward reward;
    if (rewards && !rewards->Rewards.empty() &&
        std::dynamic_pointer_cast<ZazeZode::Game::ItemReward>(rewards->Rewards.front())) {
        reward = rewards->Rewards.front();
    }
    if (RewardController* view = rewardController.Get()) {
        // Switched both ways, so the reward view is hidden when there is nothing to put in it.
        view->GetNode().SetActive(reward != nullptr);
        if (reward) Platform::Forget(view->InitByReward(reward, false));
    }
    // The locked part and the two progress parts are exact opposites, so an entry never shows
    // both.
    if (Platform::Node* node = lockedContainer.Get()) node->SetActive(saved_ == nullptr);
    if (Platform::Slider* bar = progressSlider.Get()) bar->GetNode().SetActive(saved_ != nullptr);
    if (Platform::Node* node = descriptionContainer.Get()) node->SetActive(saved_ != nullptr);
    if (Platform::TextLabel* label = itemName.Get()) {
        label->SetColor(saved_ ? activeNameColor : lockedColor);
    }
    if (saved_ != nullptr) {
        // The config sets the full mark, with 100 as the fallback. A record at 25 of 100 fills the
        // slider to 0.25; a full mark of zero or less gives 0 instead of a division by zero.
        const float max = progressItemsConfig_ ? progressItemsConfig_->MaxPercents : 100.0F;
        if (Platform::Slider* bar = progressSlider.Get()) {
            bar->SetValue(max > 0 ? saved_->PercentsProgress / max : 0.0F);
        }
        if (Platform::TextLabel* label = progressText.Get()) {
            // Halves go to the even number.
            label->SetText(fmt::format(
                "{}/{}", static_cast<long long>(std::nearbyint(saved_->PercentsProgress)), max));
        }
        if (Platform::TextLabel* label = itemDesc.Get()) label->SetText(GetDescription());
        // Heads are made for unlocked enemies only; a visitor or a locked entry leaves the list
        // empty.
        if (data.ItemProgressType == ZazeZode::Game::ItemProgressType::Enemy) CreateHeads();
    } else if (Platform::TextLabel* label = lockedInfoText.Get()) {
        label->SetText(GetLockedDescription());
    }
    if (ZazeZode::UI::UIButton* button = infoButton.Get()) {
        // The subscription belongs to the caller's disposable, so it ends when the caller disposes
        // of that and not through anything this entry does.
        disp.Add(button->OnClick().Subscribe([this] { ShowInfoScreen(); }));
    }
}

// A visitor's text takes two arguments, its spawn count and then its limit: 2 spawns against a
// limit of 5 pass "2" and "5". Without a saved record or a manager the matching number is 0. Any
// other type uses the text named in its own row.
std::string ProgressItemInfoItem::GetDescription() const {
    if (data_ == nullptr) return {};
    if (data_->ItemProgressType == ZazeZode::Game::ItemProgressType::NPC) {
        const int limit =
            progressItemsManager_ ? progressItemsManager_->CalculateLimit(data_->KeyName) : 0;
        return LocalizationUtils::Localize(
            descriptionLocalize,
            {std::to_string(saved_ ? saved_->SpawnCount : 0), std::to_string(limit)});
    }
    return LocalizationUtils::Localize(data_->ItemsDescription);
}

// Finds the level whose rewards include the condition this item waits for. Rows are searched in
// config order and the first match wins; if none matches, the level reads "?".
std::string ProgressItemInfoItem::GetLockedDescription() const {
    std::string level = "?";
    if (progressionConfig_ && data_ != nullptr) {
        for (const auto& row : progressionConfig_->ProgressLevels) {
            bool opens = false;
            for (const auto& reward : row.Rewards) {
                // Rewards of other kinds cast to null and are passed over.
                auto open = std::dynamic_pointer_cast<ZazeZode::Game::OpenConditionReward>(reward);
                if (open && open->OpenConditionKey == data_->OpenCondition) opens = true;
            }
            if (opens) {
                // The displayed level is one higher than the stored one: a KrakenLevel of 4 is
                // shown as "5".
                level = std::to_string(row.KrakenLevel + 1);
                break;
            }
        }
    }
    return LocalizationUtils::Localize(lvlLocalizeKey, {level});
}

Platform::Task<> ProgressItemInfoItem::SpawnAnimation() {
    // Holds the component until the coroutine ends, so its members stay valid across the await.
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    if (!tweens_) {
        // Without a tween manager the entry jumps to full size, as it would otherwise remain at
        // scale zero.
        GetTransform().SetLocalScale({1.0F, 1.0F, 1.0F});
        co_return;
    }
    std::shared_ptr<Platform::Tween> grow =
        tweens_->ScaleTo(GetTransform(), Platform::Vector3{1.0F, 1.0F, 1.0F}, spawnDuration);
    co_await grow->AwaitEnd();
}

// Builds one head per distinct item chain. If the row asks for two items of chain A and one of
// chain B, two heads appear, in the order in which the chains are first met.
void ProgressItemInfoItem::CreateHeads() {
    // Old heads go before the checks below, so a repeated call does not pile up copies and an
    // early return leaves an empty list with no stale pointers.
    for (HeadItemController* head : heads_) Platform::Destroy(head->GetNode());
    heads_.clear();
    HeadItemController* original = headItemTemplate.Get();
    Platform::Node* parent = headParent.Get();
    if (data_ == nullptr || original == nullptr || parent == nullptr || !itemChainsConfig_ ||
        !itemStorageService_) {
        return;
    }
    std::vector<const ZazeZode::Game::ItemChainData*> chains;
    for (const auto& wanted : data_->ItemsForProgress) {
        const ZazeZode::Game::ItemChainData* chain =
            itemChainsConfig_->GetItemChain(wanted.ItemKey);
        // Chains are compared by address, which is enough to spot the same config entry twice. An
        // item without a chain adds no head.
        if (chain == nullptr || std::find(chains.begin(), chains.end(), chain) != chains.end()) {
            continue;
        }
        chains.push_back(chain);
    }
    for (const ZazeZode::Game::ItemChainData* chain : chains) {
        // The first key in the chain whose item has a head component supplies the picture, and the
        // break below stops the search there. A chain with no such item gets no head.
        for (const auto& key : chain->Keys) {
            const auto* row = itemStorageService_->GetItemData(key.ToString());
            const auto* head =
                row ? row->GetComponent<ZazeZode::Game::MergeItemHeadComponent>() : nullptr;
            if (head == nullptr) continue;
            Platform::InstantiateParams params;
            params.parent = parent;
            Platform::Node& copy = Platform::Instantiate(original->GetNode(), params);
            copy.SetActive(true);
            // Injection comes before Init, so the copy has its services when it is given its
            // picture.
            if (resolver_ != nullptr) Platform::InjectHierarchy(copy, *resolver_);
            if (auto* view = copy.GetComponent<HeadItemController>()) {
                view->Init(head->Asset);
                heads_.push_back(view);
            }
            break;
        }
    }
}

// Turns off only the picture's node; the entry itself and its texts stay active. The list screen
// calls this for each entry as it closes.
void ProgressItemInfoItem::DeactivateView() {
    if (Main::UIItemViewController* view = viewController.Get()) view->GetNode().SetActive(false);
}

// Does nothing before PostInstantiate has set the row. The description screen receives the key as
// a string inside new params, so it does not depend on this entry staying alive.
void ProgressItemInfoItem::ShowInfoScreen() {
    if (!screenSystem_ || data_ == nullptr) return;
    Platform::Forget(screenSystem_->ShowScreen(
        ZazeZode::Game::ScreenKeys::AlertOrder::ProgressItemDescription, false,
        std::make_shared<const ProgressItemInfoParams>(data_->KeyName.ToString())));
}

}  // namespace Tarnwell::Game::UI
