/*
 * Fills one banner item: cleaned name, click subscription and icon. SetData can be called again
 * for another banner, as it first drops the previous subscription. The asynchronous parts hold
 * only weak references to the item and the manager.
 */
#include "services/promotion/TWGameItem.h"

#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace ZazeZode::Modules::TWGames {

namespace {

// A plain coroutine, so that its arguments live in its own frame.
Platform::Task<UI::IconController::SpriteResult> LoadSprite(std::weak_ptr<ITWGamesManager> manager,
                                                            BannerData banner) {
    std::shared_ptr<ITWGamesManager> owner = manager.lock();
    if (!owner) co_return UI::IconController::SpriteResult::Failure(-1, "No promotion");
    // The local owner keeps the manager alive until the sprite has arrived.
    Platform::Task<UI::IconController::SpriteResult> sprite = owner->GetSprite(std::move(banner));
    co_return co_await std::move(sprite);
}

}  // namespace

void TWGameItem::VisitFields(Platform::FieldVisitor& fields) {
    Component::VisitFields(fields);
    fields("icon", icon)("nameText", nameText)("button", button);
    fields("titleSubstringsToRemove", titleSubstringsToRemove);
}

void TWGameItem::Inject(Platform::IObjectResolver& resolver) {
    manager_ = resolver.ResolveOptional<ITWGamesManager>();
}

std::string TWGameItem::CleanName(std::string name, const std::vector<std::string>& remove) {
    for (const std::string& text : remove) {
        // An empty text is found at every position and erases nothing, so the inner loop would not
        // end.
        if (text.empty()) continue;
        // The search resumes at the cut, so text formed by joining the two sides is not removed
        // again: "aabb" without "ab" leaves "ab".
        for (std::size_t at = name.find(text); at != std::string::npos; at = name.find(text, at)) {
            name.erase(at, text.size());
        }
    }
    const std::size_t first = name.find_first_not_of(" \t\r\n\f\v");
    // With nothing but white space left, substr would get npos as its start and throw.
    if (first == std::string::npos) return {};
    const std::size_t last = name.find_last_not_of(" \t\r\n\f\v");
    return name.substr(first, last - first + 1);
}

void TWGameItem::SetData(const BannerData& banner) {
    banner_ = banner;
    if (Platform::TextLabel* label = nameText.Get()) {
        label->SetText(CleanName(banner.name, titleSubstringsToRemove));
    }
    // Without this, a second SetData would report each press twice.
    disposables_.Clear();
    if (UI::UIButton* pressed = button.Get()) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        disposables_.Add(pressed->OnClick().Subscribe([weak] {
            std::shared_ptr<Platform::Component> self = weak.lock();
            if (!self) return;
            auto& item = static_cast<TWGameItem&>(*self);
            // The banner is read at the time of the press, so subscribers get the one set last.
            if (item.banner_) item.onClick_.OnNext(*item.banner_);
        }));
    }
    UI::IconController* view = icon.Get();
    // Without a manager the icon is left as it is, while the name and button already work.
    if (view == nullptr || !manager_) return;
    std::weak_ptr<ITWGamesManager> manager = manager_;
    Platform::Forget(view->SetIcon([manager, banner] { return LoadSprite(manager, banner); }));
}

void TWGameItem::OnDestroy() {
    disposables_.Clear();
    Component::OnDestroy();
}

}  // namespace ZazeZode::Modules::TWGames
