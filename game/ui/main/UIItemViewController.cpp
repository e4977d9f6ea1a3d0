/*
 * Loads an item's picture from the board's loader and shows it as a skeleton or an image. Init
 * starts a run that first asks which kind the view is, then loads the asset, fills the matching
 * widget and switches the nodes through Show. Every Init and the widget's end raise initCount_,
 * and a run that finds the count changed after a wait stops without touching the views.
 */
#include "game/ui/main/UIItemViewController.h"

#include "game/board/scene/helpers/AddressableLoader.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonData.h"

namespace Tarnwell::Game::UI::Main {

void UIItemViewController::VisitFields(Platform::FieldVisitor& fields) {
    fields("skeletonGraphic", skeletonGraphic)("image", image);
}

void UIItemViewController::Inject(Platform::IObjectResolver& resolver) {
    addressableLoader_ = resolver.ResolveOptional<Board::AddressableLoader>();
}

Platform::Task<> UIItemViewController::Init(const ZazeZode::Game::MergeItemViewComponent* component,
                                            bool matchRectTransformWithBounds) {
    // Raised even for a null component, so an earlier load still in progress cannot bring its
    // picture back after both views are hidden.
    ++initCount_;
    if (component == nullptr) {
        if (auto* skeleton = skeletonGraphic.Get()) skeleton->GetNode().SetActive(false);
        if (auto* picture = image.Get()) picture->GetNode().SetActive(false);
        co_return;
    }
    auto self = std::static_pointer_cast<UIItemViewController>(shared_from_this());
    // Run takes the widget as a shared pointer and the component by value, so neither the widget
    // nor the record can vanish under it during the loads, and the caller's pointer is not read
    // again.
    Platform::Task<> run = Run(std::move(self), *component, matchRectTransformWithBounds);
    co_await std::move(run);
}

Platform::Task<> UIItemViewController::Run(std::shared_ptr<UIItemViewController> self,
                                           ZazeZode::Game::MergeItemViewComponent component,
                                           bool match) {
    // If a first Init gives 1 and a second raises the count to 2, the first run wakes with call 1,
    // sees 2 and leaves. The check has to follow each wait, since the count can change during any
    // of them.
    const int call = self->initCount_;
    std::shared_ptr<Board::AddressableLoader> loader = self->addressableLoader_;
    // Without a loader the views stay as they were.
    if (!loader) co_return;
    const bool skeletal = co_await loader->IsSkeletalView(component.ViewController);
    if (call != self->initCount_ || self->IsDestroyed()) co_return;
    if (skeletal) {
        std::shared_ptr<const Platform::SkeletonData> data =
            co_await loader->LoadSkeleton(component.Asset);
        // A later Init or the widget's end wins over this load.
        if (call != self->initCount_ || self->IsDestroyed()) co_return;
        if (auto* skeleton = self->skeletonGraphic.Get()) {
            skeleton->SetSkeletonData(data);
            skeleton->Initialize(true);
            // Fitting needs the initialized skeleton, so it follows Initialize; the offsets are
            // zeroed afterwards whether or not match was asked for.
            if (match) skeleton->FitRectToBounds();
            if (auto* rect = skeleton->GetNode().GetRectTransform()) {
                rect->SetOffsetMin({0.0f, 0.0f});
                rect->SetOffsetMax({0.0f, 0.0f});
            }
        }
    } else {
        std::shared_ptr<const Platform::Sprite> sprite =
            co_await loader->LoadSprite(component.Asset);
        if (call != self->initCount_ || self->IsDestroyed()) co_return;
        if (auto* picture = self->image.Get()) picture->SetSprite(sprite);
    }
    // The switch comes after the asset is in place, so the previous picture stays visible while
    // the new one loads.
    self->Show(skeletal);
}

void UIItemViewController::Show(bool skeletal) {
    if (auto* skeleton = skeletonGraphic.Get()) skeleton->GetNode().SetActive(skeletal);
    if (auto* picture = image.Get()) picture->GetNode().SetActive(!skeletal);
}

// The request is not remembered: one made before the skeleton has its data is dropped and must be
// repeated after the load. The animation plays on track 0.
void UIItemViewController::SetAnimation(const std::string& animationName) {
    auto* skeleton = skeletonGraphic.Get();
    if (skeleton == nullptr || !skeleton->Data()) return;
    if (skeleton->Data()->FindAnimation(animationName) == nullptr) return;
    skeleton->SetAnimation(0, animationName, true);
}

// Colours both views, the hidden one too, so the tint holds when a later Init switches between
// them.
void UIItemViewController::SetColor(Platform::ColorF color) {
    if (auto* skeleton = skeletonGraphic.Get()) skeleton->SetColor(color);
    if (auto* picture = image.Get()) picture->SetColor(color);
}

void UIItemViewController::OnDestroy() {
    // Makes pending runs stale; they still hold a reference to the widget, so the object outlives
    // this call until they end.
    ++initCount_;
}

}  // namespace Tarnwell::Game::UI::Main
