#pragma once

#include <memory>
#include <optional>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/json/JsonEnum.h"
#include "platform/render/Sprite.h"
#include "platform/types/TypeName.h"

namespace Platform {
class AssetManager;
}

namespace ZazeZode::UI {

// A UI image that loads its sprite by asset reference. Calls run one at a time, so the
// sprite shown is that of the latest Init; the image holds one load at a time and releases
// each exactly once, when a later Init replaces it or when the image is destroyed.
class AddressableImage : public Platform::CanvasImage {
    BUNKER_TYPE("ZazeZode.UI", AddressableImage, "ZazeZode.UI")

public:
    enum class EmptyReferenceTreatment { Nothing = 0, HideObject = 1, DisableComponent = 2 };

    EmptyReferenceTreatment emptyReferenceTreatment = EmptyReferenceTreatment::HideObject;
    bool disableOnLoad = true;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Null for no reference (or an empty one).
    Platform::Task<> Init(std::optional<Platform::AssetReference> reference);

    bool IsDisposed() const { return isDisposed_; }
    // The handle of the sprite shown; for inspection.
    const Platform::AssetHandle<Platform::Sprite>& LoadAssetHandle() const {
        return loadAssetHandle_;
    }

protected:
    void OnDestroy() override;

private:
    static Platform::Task<> Run(std::shared_ptr<AddressableImage> self,
                                std::optional<Platform::AssetReference> reference,
                                std::optional<Platform::CompletionSource<>> previous,
                                Platform::CompletionSource<> source);

    bool isDisposed_ = false;
    Platform::AssetHandle<Platform::Sprite> loadAssetHandle_;
    std::optional<Platform::CompletionSource<>> completionSource_;
    std::shared_ptr<Platform::AssetManager> assets_;
};

}  // namespace ZazeZode::UI

template <>
struct Platform::JsonEnumNames<ZazeZode::UI::AddressableImage::EmptyReferenceTreatment> {
    using Treatment = ZazeZode::UI::AddressableImage::EmptyReferenceTreatment;
    static constexpr JsonEnumName<Treatment> Values[] = {
        {Treatment::Nothing, "Nothing"},
        {Treatment::HideObject, "HideObject"},
        {Treatment::DisableComponent, "DisableComponent"}};
};
