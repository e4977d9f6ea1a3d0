/*
 * Runs the list screen: it shows one kind of item at a time and rebuilds all entries whenever the
 * tab changes. Show picks the first tab, connects the buttons and awaits UpdateItems; later tab
 * clicks go through ChangeTab, which starts UpdateItems without waiting. canChangeTab_ ties these
 * together: it is cleared before a rebuild and set again only after the last entry has grown in,
 * so two rebuilds do not overlap through tab clicks.
 */
#include "game/ui/progressitems/ProgressItemsInfoScreen.h"

#include <utility>

#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Game::ItemProgressType;

void ProgressItemsInfoScreen::VisitFields(Platform::FieldVisitor& fields) {
    // The base class offers its own fields first. The back button alone goes through Required, as
    // the way out of the screen.
    BaseScreenOf::VisitFields(fields);
    fields("progressItemsTabs", progressItemsTabs);
    fields.Required("backButton", backButton);
    fields("parent", parent)("enemyItemTemplate", enemyItemTemplate);
    fields("npcItemTemplate", npcItemTemplate)("itemsTitleText", itemsTitleText);
    fields("enemyLocalizeKey", enemyLocalizeKey)("npcLocalizeKey", npcLocalizeKey);
}

void ProgressItemsInfoScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    progressItemsConfig_ = resolver.ResolveOptional<ZazeZode::Game::ProgressItemsConfig>();
    // Kept by address for injecting entries on each rebuild, so the resolver must outlive the
    // screen.
    resolver_ = &resolver;
}

Platform::Task<> ProgressItemsInfoScreen::Show(bool fast) {
    Platform::Task<> show = BaseScreenOf::Show(fast);
    // The base show is finished before any entries are made, so they grow in on a screen that is
    // already shown.
    co_await std::move(show);
    // Opened without params, the screen starts on the enemies.
    currentTab_ = Params() ? Params()->ItemType : ItemProgressType::Enemy;
    if (ZazeZode::UI::UIButton* button = backButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &ProgressItemsInfoScreen::CloseScreen);
    }
    for (Platform::ComponentRef<ProgressItemsTab>& ref : progressItemsTabs) {
        ProgressItemsTab* tab = ref.Get();
        if (tab == nullptr) continue;
        // Coloured here for the starting tab, because ChangeTab ignores a request for the tab that
        // is already current.
        tab->UpdateView(currentTab_);
        if (ZazeZode::UI::UIButton* button = tab->Button()) {
            const ItemProgressType type = tab->TabType();
            // The callback captures a weak pointer so that it does not keep the screen alive; it
            // checks that the screen still exists before touching it. The type is copied, so the
            // tab is not needed at click time.
            std::weak_ptr<Platform::Component> weak = weak_from_this();
            Disp().Add(button->OnClick().Subscribe([this, weak, type] {
                if (weak.lock()) ChangeTab(type);
            }));
        }
    }
    canChangeTab_ = false;
    Platform::Task<> items = UpdateItems();
    co_await std::move(items);
}

void ProgressItemsInfoScreen::ChangeTab(ItemProgressType type) {
    // Clicks on the current tab, or made while entries are growing in, are dropped and not queued.
    if (type == currentTab_ || !canChangeTab_) return;
    currentTab_ = type;
    canChangeTab_ = false;
    for (Platform::ComponentRef<ProgressItemsTab>& ref : progressItemsTabs) {
        if (ProgressItemsTab* tab = ref.Get()) tab->UpdateView(currentTab_);
    }
    Platform::Forget(UpdateItems());
}

Platform::Task<> ProgressItemsInfoScreen::UpdateItems() {
    // Keeps the screen object alive across the awaits below, even if its node is destroyed
    // meanwhile.
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    // The old entries are destroyed before the list is cleared, as the list is the only record of
    // which nodes to remove.
    for (ProgressItemInfoItem* item : items_) Platform::Destroy(item->GetNode());
    items_.clear();
    const bool npc = currentTab_ == ItemProgressType::NPC;
    if (Platform::TextLabel* label = itemsTitleText.Get()) {
        label->SetText(ZazeZode::Modules::Localization::LocalizationUtils::Localize(
            npc ? npcLocalizeKey : enemyLocalizeKey));
    }
    ProgressItemInfoItem* original = npc ? npcItemTemplate.Get() : enemyItemTemplate.Get();
    Platform::Node* where = parent.Get();
    if (original != nullptr && where != nullptr && progressItemsConfig_) {
        for (const ZazeZode::Game::ItemProgressData& row : progressItemsConfig_->Items) {
            if (row.ItemProgressType != currentTab_) continue;
            Platform::InstantiateParams params;
            params.parent = where;
            Platform::Node& copy = Platform::Instantiate(original->GetNode(), params);
            copy.SetActive(true);
            // Must come before PostInstantiate, which reads the injected services to find the item
            // and its progress.
            if (resolver_ != nullptr) Platform::InjectHierarchy(copy, *resolver_);
            auto* entry = copy.GetComponent<ProgressItemInfoItem>();
            if (entry == nullptr) continue;
            entry->PostInstantiate(row, Disp());
            items_.push_back(entry);
        }
    }
    // Loops over a copy, so a change to items_ during an await cannot invalidate the iteration.
    for (ProgressItemInfoItem* entry : std::vector<ProgressItemInfoItem*>(items_)) {
        Platform::Task<> grow = entry->SpawnAnimation();
        co_await std::move(grow);
        // The screen may have been destroyed during the wait; the remaining entries are then left
        // alone.
        if (IsDestroyed()) co_return;
    }
    canChangeTab_ = true;
}

void ProgressItemsInfoScreen::CloseScreen() {
    // Pictures are switched off before the close begins, while the rest of each entry stays.
    for (ProgressItemInfoItem* entry : items_) entry->DeactivateView();
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI
