#include "ui/widgets/AddressableImage.h"

#include "common/extensions/AsyncOperationExtensions.h"
#include "platform/assets/AssetManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace ZazeZode::UI {

void AddressableImage::VisitFields(Platform::FieldVisitor& fields) {
    Platform::CanvasImage::VisitFields(fields);
    fields("emptyReferenceTreatment", emptyReferenceTreatment)("disableOnLoad", disableOnLoad);
}

void AddressableImage::Inject(Platform::IObjectResolver& resolver) {
    Platform::CanvasImage::Inject(resolver);
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

Platform::Task<> AddressableImage::Init(std::optional<Platform::AssetReference> reference) {
    Platform::CompletionSource<> source;
    std::optional<Platform::CompletionSource<>> previous = std::move(completionSource_);
    completionSource_ = source;
    auto self = std::static_pointer_cast<AddressableImage>(shared_from_this());
    return Run(std::move(self), std::move(reference), std::move(previous), std::move(source));
}

Platform::Task<> AddressableImage::Run(std::shared_ptr<AddressableImage> self,
                                       std::optional<Platform::AssetReference> reference,
                                       std::optional<Platform::CompletionSource<>> previous,
                                       Platform::CompletionSource<> source) {
    if (previous && !previous->IsCompleted()) {
        Platform::Task<> earlier = previous->GetTask();
        co_await std::move(earlier);
    }
    if (self->isDisposed_) {
        source.TrySetResult();
        co_return;
    }
    const bool present = reference.has_value() && !reference->Key().empty();
    Platform::AssetHandle<Platform::Sprite> previousHandle = self->loadAssetHandle_;
    switch (self->emptyReferenceTreatment) {
        case EmptyReferenceTreatment::HideObject:
            self->GetNode().SetActive(present);
            break;
        case EmptyReferenceTreatment::DisableComponent:
            self->SetEnabled(present);
            break;
        case EmptyReferenceTreatment::Nothing:
            break;
    }
    if (present) {
        if (self->disableOnLoad) self->SetEnabled(false);
        std::shared_ptr<Platform::Sprite> sprite;
        if (self->assets_) {
            self->loadAssetHandle_ = self->assets_->LoadAsync<Platform::Sprite>(*reference);
            Platform::Task<std::shared_ptr<Platform::Sprite>> load = self->loadAssetHandle_.Wait();
            sprite = co_await std::move(load);
        } else {
            self->loadAssetHandle_ = {};
        }
        if (self->disableOnLoad) self->SetEnabled(true);
        if (self->isDisposed_) {
            Common::AsyncOperationExtensions::SafeRelease(self->loadAssetHandle_);
            Common::AsyncOperationExtensions::SafeRelease(previousHandle);
            source.TrySetResult();
            co_return;
        }
        self->SetSprite(sprite);
    } else {
        self->SetSprite(nullptr);
    }
    Common::AsyncOperationExtensions::SafeRelease(previousHandle);
    source.TrySetResult();
}

void AddressableImage::OnDestroy() {
    Common::AsyncOperationExtensions::SafeRelease(loadAssetHandle_);
    isDisposed_ = true;
    Platform::CanvasImage::OnDestroy();
}

}  // namespace ZazeZode::UI
