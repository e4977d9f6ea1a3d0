#pragma once

#include <memory>

#include "platform/canvas/Camera.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RenderTexture.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/render/ITextureStore.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

// The picture of the hero preview: a colour texture of width x height made at start, which the
// preview camera draws into and the hero's screens show; freed when the component goes.
class RenderTextureSetup final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Battle", RenderTextureSetup, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::Camera> cameraToUse;
    int width = 1024;
    int height = 1024;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Null before start, after destruction, or when the back end makes no render textures.
    const std::shared_ptr<Platform::RenderTexture>& RuntimeRT() const { return runtimeRT_; }

    // The game scene's, for what is injected from the root (screens); null before it loads.
    static std::shared_ptr<RenderTextureSetup> FindLoaded(Platform::IObjectResolver& resolver);
    // Puts the preview's texture into a screen's raw image, switched off while there is none.
    static void ShowIn(const std::weak_ptr<RenderTextureSetup>& setup, Platform::RawImage* image);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::ITextureStore> store_;
    std::shared_ptr<Platform::RenderTexture> runtimeRT_;
};

}  // namespace Tarnwell::Game::Battle
