/*
 * Shows the active banners as items copied from a hidden template. Each show asks the manager for
 * the list, then UpdateItems adds the missing items, destroys those no longer listed and renews
 * the click subscriptions. Hiding drops only the subscriptions, so the items are there for the
 * next show. Since the container can be destroyed during a wait, the coroutines check for that
 * before going on.
 */
#include "services/promotion/TWGamesContainer.h"

#include <algorithm>
#include <exception>

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::TWGames {

namespace {

const std::string Tag = Platform::LogTag("TWGamesContainer");

// The first new items appear a frame apart; the rest at once.
constexpr int FramedItems = 2;

}  // namespace

void TWGamesContainer::VisitFields(Platform::FieldVisitor& fields) {
    BaseContainer::VisitFields(fields);
    fields("itemsParent", itemsParent)("itemTemplate", itemTemplate);
    fields("androidDescription", androidDescription)("iosDescription", iosDescription);
}

void TWGamesContainer::Inject(Platform::IObjectResolver& resolver) {
    // Held weakly, so the container does not keep the resolver alive; UpdateItems locks it for
    // each item it makes.
    resolver_ = resolver.weak_from_this();
    manager_ = resolver.ResolveOptional<ITWGamesManager>();
    native_ = resolver.ResolveOptional<Common::NativeUtils>();
}

void TWGamesContainer::Init() {
    if (Platform::Node* ios = iosDescription.Get()) ios->SetActive(false);
    if (Platform::Node* android = androidDescription.Get()) android->SetActive(true);
    // The template serves only as the source for copies, so it stays hidden itself.
    if (TWGameItem* item = itemTemplate.Get()) item->GetNode().SetActive(false);
}

void TWGamesContainer::OnShow() {
    Platform::Forget(ShowBanners(weak_from_this()));
}

void TWGamesContainer::OnHide() {
    clicks_.Clear();
}

Platform::Task<> TWGamesContainer::ShowBanners(std::weak_ptr<Platform::Component> weak) {
    std::shared_ptr<Platform::Component> self = weak.lock();
    if (!self) co_return;
    auto& container = static_cast<TWGamesContainer&>(*self);
    if (!container.manager_) co_return;
    std::shared_ptr<ITWGamesManager> manager = container.manager_;
    // Releases the container for the length of the fetch, which may take long; the local manager
    // pointer keeps the manager alive instead.
    self.reset();
    Platform::Task<std::vector<BannerData>> listed = manager->GetActiveBannerIds();
    std::vector<BannerData> banners = co_await std::move(listed);
    self = weak.lock();
    // The object can still exist after its component was destroyed, so both are checked.
    if (!self || self->IsDestroyed()) co_return;
    Platform::Task<> updating =
        static_cast<TWGamesContainer&>(*self).UpdateItems(std::move(banners));
    co_await std::move(updating);
}

Platform::Task<> TWGamesContainer::UpdateItems(std::vector<BannerData> banners) {
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    try {
        int made = 0;
        for (const BannerData& banner : banners) {
            // A banner that already has an item is passed over, and the item keeps the data it was
            // first given.
            if (items_.contains(banner.banner_id)) continue;
            // Only new items count. With five new banners, the first and second each wait for a
            // frame, and the third to fifth are made right after the second.
            if (made++ < FramedItems) {
                Platform::Task<bool> frame = Platform::NextFrame();
                co_await std::move(frame);
                // The order matters: IsDestroyed reads this object, so expired must rule out a
                // dead one first.
                if (weak.expired() || IsDestroyed()) co_return;
            }
            // Looked up again for each item, as the references may have gone during the wait for a
            // frame.
            std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
            TWGameItem* source = itemTemplate.Get();
            Platform::RectTransform* parent = itemsParent.Get();
            if (source == nullptr || parent == nullptr || !resolver) co_return;
            Platform::InstantiateParams params;
            params.parent = &parent->GetNode();
            params.resolver = resolver.get();
            Platform::Node& node = Platform::Instantiate(source->GetNode(), params);
            // The template was switched off in Init, so its copy is switched on here.
            node.SetActive(true);
            auto* item = node.GetComponent<TWGameItem>();
            if (item == nullptr) continue;
            item->SetData(banner);
            items_[banner.banner_id] = item;
        }
        for (auto it = items_.begin(); it != items_.end();) {
            const bool listed =
                std::any_of(banners.begin(), banners.end(),
                            [&](const BannerData& b) { return b.banner_id == it->first; });
            if (listed) {
                ++it;
                continue;
            }
            // The node is destroyed while the map entry still points to its item; erase then
            // returns the next entry, which keeps the loop valid.
            Platform::Destroy(it->second->GetNode());
            it = items_.erase(it);
        }
        // Comes last, so that new items are subscribed and the subscriptions of destroyed ones are
        // dropped.
        SubscribeClicks();
    } catch (const std::exception& error) {
        // ShowBanners is started without anyone awaiting it, so the error is logged here.
        Platform::Log::Warning(Tag + "The banners could not be shown: " + error.what());
    }
}

void TWGamesContainer::SubscribeClicks() {
    // Starts from nothing, since items kept from an earlier show would otherwise open the store
    // once per subscription.
    clicks_.Clear();
    for (const auto& [id, item] : items_) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        clicks_.Add(item->OnClick().Subscribe([weak](const BannerData& banner) {
            std::shared_ptr<Platform::Component> self = weak.lock();
            if (!self) return;
            auto& container = static_cast<TWGamesContainer&>(*self);
            if (container.native_) container.native_->OpenApplicationStore(banner.link);
        }));
    }
}

}  // namespace ZazeZode::Modules::TWGames
