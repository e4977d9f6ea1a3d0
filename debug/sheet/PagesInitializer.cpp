/*
 * Connects the debug sheet to the menu's services: Inject stores both and launches Init without
 * waiting for it, and Init does its work a frame later.
 */
#include "debug/sheet/PagesInitializer.h"

#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugMenuReactiveExtensions.h"
#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Debug {

namespace {

const std::string kTag = Platform::LogTag("PagesInitializer");

}  // namespace

void PagesInitializer::VisitFields(Platform::FieldVisitor& fields) {
    fields("mainPage", mainPage);
}

void PagesInitializer::Inject(Platform::IObjectResolver& resolver) {
    sheet_ = resolver.ResolveOptional<Platform::DebugSheet>();
    resolver_ = resolver.shared_from_this();
    Platform::Forget(Init());
}

Platform::Task<> PagesInitializer::Init() {
    if (isInitialized_) co_return;
    // Set before the first await, so an injection during the frame's wait cannot start a second
    // run.
    isInitialized_ = true;
    const std::weak_ptr<Platform::Component> alive = weak_from_this();
    co_await Platform::NextFrame();
    // The weak pointer is tested first because members may be touched only while the component
    // still exists.
    if (alive.expired() || IsDestroyed()) co_return;
    if (!sheet_) {
        Platform::Log::Error(kTag + "The debug menu has no sheet");
        co_return;
    }
    Platform::DebugSheetPage& initial = sheet_->InitialPage();
    initial.ClearCells();
    disp_.Clear();
    DebugMenuReactiveExtensions::OnPageLoadedAsObservable(*sheet_)
        .Subscribe([this](const Platform::DebugSheet::PageLoaded& loaded) {
            // Reads resolver_ at each load, so pages opened after a later injection get the newer
            // resolver.
            auto* page = dynamic_cast<BaseDebugPage*>(loaded.page);
            if (page != nullptr && resolver_) page->Inject(*resolver_);
        })
        .AddTo(disp_);
    if (BaseMainPage* root = mainPage.Get()) Platform::Forget(root->Init(initial));
}

void PagesInitializer::OnDestroy() {
    disp_.Dispose();
    resolver_.reset();
    sheet_.reset();
}

}  // namespace ZazeZode::Modules::Debug
