/*
 * Shows the details of one progress item, chosen by the id in the params. Show looks the id up in
 * the progress config and in the item storage, fills or hides each widget from what it finds,
 * connects the back button, and then awaits the base show before scaling the panel up from zero.
 * Hide returns the panel to zero, ready for the next time.
 */
#include "game/ui/progressitems/ProgressItemDescriptionScreen.h"

#include <utility>

#include "common/format/AmountUtils.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/HealthComponent.h"
#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

void ProgressItemDescriptionScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields.Required("backButton", backButton);
    fields("itemController", itemController)("itemName", itemName)("itemDesc", itemDesc);
    fields("healthText", healthText)("healthContainer", healthContainer);
    fields("rewardController", rewardController)("description", description);
    fields("descriptionLocalize", descriptionLocalize)("feedItem", feedItem);
    fields("content", content)("animationDuration", animationDuration);
}

void ProgressItemDescriptionScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
    progressItemsManager_ = resolver.ResolveOptional<Board::ProgressItemsManager>();
    progressItemsConfig_ = resolver.ResolveOptional<ZazeZode::Game::ProgressItemsConfig>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void ProgressItemDescriptionScreen::OnBack() {
    Platform::Forget(CloseCurrentScreen(true));
}

bool ProgressItemDescriptionScreen::Opened() const {
    // An item counts as opened when an activated record carries its id. Without the manager or the
    // params the answer is false, and the item is then drawn as not yet opened.
    if (!progressItemsManager_ || !Params()) return false;
    for (const auto& record : progressItemsManager_->ActivatedProgressItems()) {
        if (record && record->Id == Params()->Id) return true;
    }
    return false;
}

Platform::Task<> ProgressItemDescriptionScreen::Show(bool /*fast*/) {
    const std::string id = Params() ? Params()->Id : std::string();
    const auto* data = progressItemsConfig_ ? progressItemsConfig_->Find(id) : nullptr;
    const auto* row = itemStorageService_ ? itemStorageService_->GetItemData(id) : nullptr;
    const bool opened = Opened();
    if (Main::UIItemViewController* view = itemController.Get(); view && row) {
        Platform::Forget(
            view->Init(row->GetComponent<ZazeZode::Game::MergeItemViewComponent>(), false));
        // The picture of an unopened item is coloured opaque black instead of being hidden; its
        // name and description are still written.
        view->SetColor(opened ? Platform::ColorF::White()
                              : Platform::ColorF{0.0F, 0.0F, 0.0F, 1.0F});
    }
    const auto* names = row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (Platform::TextLabel* label = itemName.Get()) {
        // Text is written in either case, so a screen that is shown again does not keep the words
        // of an earlier item.
        label->SetText(names ? LocalizationUtils::Localize(names->Name) : std::string());
    }
    if (Platform::TextLabel* label = itemDesc.Get()) {
        label->SetText(data ? LocalizationUtils::Localize(data->ItemsDescription) : std::string());
    }
    if (FeedInfoItem* feed = feedItem.Get()) feed->Init(row);
    const auto* health = row ? row->GetComponent<ZazeZode::Game::HealthComponent>() : nullptr;
    if (Platform::Node* node = healthContainer.Get()) node->SetActive(health != nullptr);
    if (Platform::TextLabel* label = healthText.Get()) {
        label->SetText(health ? ZazeZode::Common::AmountUtils::ToPrettyString(health->Value)
                              : std::string());
    }
    const bool npc = data && data->ItemProgressType == ZazeZode::Game::ItemProgressType::NPC;
    const auto* rewards =
        row ? row->GetComponent<ZazeZode::Game::InteractionRewardComponent>() : nullptr;
    if (RewardController* view = rewardController.Get()) {
        // The reward view and the description line exclude each other: NPC entries get the line,
        // and others get the view if they have a reward. Testing for an empty list here is what
        // makes the front() call below valid.
        const bool shown = !npc && rewards && !rewards->Rewards.empty();
        view->GetNode().SetActive(shown);
        if (shown) Platform::Forget(view->InitByReward(rewards->Rewards.front(), false));
    }
    if (Platform::TextLabel* label = description.Get()) {
        label->GetNode().SetActive(npc);
        if (npc && data) {
            // Stays 0 for an unopened item. A record with a SpawnCount of 3 and a limit of 5
            // passes "3" and "5" to the translation, in that order, so the localized text depends
            // on the order of these two values.
            int spawned = 0;
            if (opened) {
                for (const auto& record : progressItemsManager_->ActivatedProgressItems()) {
                    if (record && record->Id == id) spawned = record->SpawnCount;
                }
            }
            label->SetText(LocalizationUtils::Localize(
                descriptionLocalize,
                {std::to_string(spawned),
                 std::to_string(progressItemsManager_->CalculateLimit(data->KeyName))}));
        }
    }
    if (ZazeZode::UI::UIButton* button = backButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &ProgressItemDescriptionScreen::OnBack);
    }
    Platform::Node* panel = content.Get();
    // Shrunk before the base show starts, so that the panel is not seen at full size before it
    // grows in.
    if (panel != nullptr) panel->GetTransform().SetLocalScale({0.0F, 0.0F, 0.0F});
    // The panel grows in after the screen's own show, whatever fast asks.
    auto keep = shared_from_this();
    Platform::Task<> show = BaseScreenOf::Show(false);
    co_await std::move(show);
    // Looked up again because the node may have been destroyed during the await; the pointer taken
    // before it must not be used.
    panel = content.Get();
    if (panel == nullptr) co_return;
    // Without a tween manager the panel jumps to full size, as it would otherwise stay at scale
    // zero and remain invisible.
    if (!tweens_) {
        panel->GetTransform().SetLocalScale({1.0F, 1.0F, 1.0F});
        co_return;
    }
    std::shared_ptr<Platform::Tween> grow = tweens_->ScaleTo(
        panel->GetTransform(), Platform::Vector3{1.0F, 1.0F, 1.0F}, animationDuration);
    // Show completes only after the growth has ended, so a caller that awaits it finds the panel
    // at rest.
    co_await grow->AwaitEnd();
}

Platform::Task<> ProgressItemDescriptionScreen::Hide(bool fast) {
    auto keep = shared_from_this();
    Platform::Task<> hide = BaseScreenOf::Hide(fast);
    co_await std::move(hide);
    // Done after the base hide, so that the panel keeps its size while the screen is going away.
    if (Platform::Node* panel = content.Get()) {
        panel->GetTransform().SetLocalScale({0.0F, 0.0F, 0.0F});
    }
}

}  // namespace Tarnwell::Game::UI
