#include "ui/widgets/IconController.h"

#include <exception>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/log/Log.h"

namespace ZazeZode::UI {

namespace {

const std::string kTag = Platform::LogTag("IconController");

}  // namespace

void IconController::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("loaderCanvasGroup", loaderCanvasGroup);
    fields("loaderTransform", loaderTransform)("canvasGroup", canvasGroup);
}

void IconController::Inject(Platform::IObjectResolver& resolver) {
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

Platform::Task<> IconController::SetIcon(SpriteLoader loader) {
    return Run(std::static_pointer_cast<IconController>(shared_from_this()), std::move(loader));
}

Platform::Task<> IconController::Run(std::shared_ptr<IconController> self, SpriteLoader loader) {
    if (!loader) co_return;
    self->tokenHandler_.CancelOperation();
    const Platform::CancellationToken token = self->tokenHandler_.Token();
    const std::shared_ptr<Platform::TweenManager>& tweens = self->tweens_;
    if (Platform::CanvasGroup* group = self->canvasGroup.Get()) {
        if (tweens) tweens->Kill(*group);
        group->SetAlpha(0.0f);
    }
    if (Platform::CanvasGroup* group = self->loaderCanvasGroup.Get()) {
        if (tweens) tweens->Kill(*group);
        group->SetAlpha(1.0f);
    }
    Platform::RectTransform* spinner = self->loaderTransform.Get();
    if (tweens && spinner != nullptr) {
        tweens->RotateTo(*spinner, 360.0f, 1.0, Platform::RotateMode::FastBeyond360)
            ->SetEase(Platform::Ease::Linear)
            .SetLoops(-1, Platform::LoopType::Restart);
    }
    try {
        Platform::Task<SpriteResult> load = loader();
        SpriteResult result = co_await std::move(load);
        if (!result.Result()) co_return;
        if (token.IsCancellationRequested() || self->IsDestroyed()) co_return;
        if (Platform::CanvasImage* image = self->icon.Get()) image->SetSprite(result.Result());
        spinner = self->loaderTransform.Get();
        if (tweens) {
            if (spinner != nullptr) tweens->Kill(*spinner);
            if (Platform::CanvasGroup* group = self->loaderCanvasGroup.Get()) {
                tweens->FadeTo(*group, 0.0f, 0.1);
            }
            if (Platform::CanvasGroup* group = self->canvasGroup.Get()) {
                tweens->FadeTo(*group, 1.0f, 0.2);
            }
        } else {
            if (Platform::CanvasGroup* group = self->loaderCanvasGroup.Get()) group->SetAlpha(0.0f);
            if (Platform::CanvasGroup* group = self->canvasGroup.Get()) group->SetAlpha(1.0f);
        }
    } catch (const std::exception& error) {
        Platform::Log::Warning(kTag + error.what());
    }
}

}  // namespace ZazeZode::UI
