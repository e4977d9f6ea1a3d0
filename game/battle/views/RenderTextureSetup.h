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

// The picture of the hero preview: a colour texture of width x height, which the preview
// camera draws into and the hero's screens show. Made when a screen first shows it (most runs
// never open those screens; its pixels would sit in memory from the start), the camera kept
// off till then so it never draws onto the screen; freed when the component goes.
class RenderTextureSetup final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Battle", RenderTextureSetup, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::Camera> cameraToUse;
    int width = 1024;
    int height = 1024;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Null until first shown, after destruction, or when the back end makes no render textures.
    const std::shared_ptr<Platform::RenderTexture>& RuntimeRT() const { return runtimeRT_; }
    // The texture, made on the first call after start; null before start, after destruction
    // or when the back end makes none (tried once).
    const std::shared_ptr<Platform::RenderTexture>& MakeTexture();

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
    bool started_ = false;
    bool tried_ = false;
};

}  // namespace Tarnwell::Game::Battle
