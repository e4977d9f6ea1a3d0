#include "platform/debugsheet/DebugSheet.h"

#include <exception>
#include <utility>

#include "platform/async/Forget.h"
#include "platform/debugsheet/ImGuiOverlay.h"
#include "platform/di/IObjectResolver.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("DebugSheet");

// The first page when nothing else gave one.
class EmptyPage final : public DebugSheetPage {
public:
    std::string Title() const override { return DebugSheet::InitialPageTitle; }
};

// The page stays alive until its cells are built, even when it is closed meanwhile.
Task<> LoadPage(std::shared_ptr<DebugSheetPage> page,
                std::function<void(DebugSheetPage&)> onLoaded) {
    co_await page->Initialize();
    if (onLoaded) onLoaded(*page);
}

}  // namespace

DebugSheet::DebugSheet() = default;

DebugSheet::~DebugSheet() {
    CloseAll();
}

DebugSheetPage& DebugSheet::InitialPage() {
    if (pages_.empty()) {
        auto page = std::make_shared<EmptyPage>();
        page->sheet_ = this;
        pages_.push_back({std::move(page), {}});
    }
    return *pages_.front().page;
}

DebugSheetPage* DebugSheet::PageAt(std::size_t position) const {
    return position < pages_.size() ? pages_[position].page.get() : nullptr;
}

DebugSheetPage* DebugSheet::CurrentPage() const {
    return pages_.empty() ? nullptr : pages_.back().page.get();
}

std::string DebugSheet::TitleAt(std::size_t position) const {
    if (position >= pages_.size()) return {};
    const OpenedPage& opened = pages_[position];
    return opened.titleOverride.empty() ? opened.page->Title() : opened.titleOverride;
}

DebugSheetPage* DebugSheet::OpenPage(const DebugPageLinkTarget& target) {
    InitialPage();
    std::unique_ptr<DebugSheetPage> made = target.create ? target.create() : nullptr;
    if (!made) {
        Log::Error(kTag + "A page link made no page");
        return nullptr;
    }
    std::shared_ptr<DebugSheetPage> page(std::move(made));
    page->sheet_ = this;
    pages_.push_back({page, target.titleOverride});
    try {
        onPageLoaded_.OnNext(PageLoaded{target.pageId, page.get()});
    } catch (const std::exception& error) {
        // A page without its services is not shown at all.
        Log::Error(kTag + "Loading the page " + page->Title() + " failed: " + error.what());
        pages_.pop_back();
        page->sheet_ = nullptr;
        return nullptr;
    }
    Forget(LoadPage(page, target.onLoaded));
    return page.get();
}

void DebugSheet::Back() {
    if (pages_.size() <= 1) return;
    std::shared_ptr<DebugSheetPage> page = std::move(pages_.back().page);
    pages_.pop_back();
    page->Cleanup();
    page->sheet_ = nullptr;
}

void DebugSheet::CloseAll() {
    while (!pages_.empty()) {
        std::shared_ptr<DebugSheetPage> page = std::move(pages_.back().page);
        pages_.pop_back();
        page->Cleanup();
        page->sheet_ = nullptr;
    }
}

void DebugSheet::Inject(IObjectResolver& resolver) {
    std::shared_ptr<ImGuiOverlay> overlay = resolver.ResolveOptional<ImGuiOverlay>();
    if (overlay == overlay_) return;
    if (registered_ && overlay_) overlay_->RemoveClient(*this);
    registered_ = false;
    overlay_ = std::move(overlay);
    if (IsActiveAndEnabled()) OnEnable();
}

void DebugSheet::DrawImGui(ImGuiOverlay& overlay, float width, float height) {
    view_.Draw(*this, overlay, width, height);
}

bool DebugSheet::OnShortcutKey(InputKey key) {
    if (key != InputKey::F1) return false;
    Toggle();
    return true;
}

void DebugSheet::OnEnable() {
    if (overlay_ && !registered_) {
        overlay_->AddClient(*this);
        registered_ = true;
    }
}

void DebugSheet::OnDisable() {
    if (overlay_ && registered_) overlay_->RemoveClient(*this);
    registered_ = false;
}

void DebugSheet::OnDestroy() {
    OnDisable();
    CloseAll();
}

}  // namespace Platform
