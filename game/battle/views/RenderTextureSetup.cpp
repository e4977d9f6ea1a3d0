/*
 * Creates a render texture on demand and ties a camera to it. Start switches the camera off; the
 * first MakeTexture after that, often through ShowIn, tries to create the texture, aims the camera
 * at it and switches the camera on. OnDestroy unties the camera and releases the texture. The
 * flags started_ and tried_ decide whether MakeTexture may still create one.
 */
#include "game/battle/views/RenderTextureSetup.h"

#include <string>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/SceneServices.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Battle {

namespace {
const std::string kTag = Platform::LogTag("RenderTextureSetup");
}  // namespace

void RenderTextureSetup::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("cameraToUse", cameraToUse);
    fields("width", width)("height", height);
}

void RenderTextureSetup::Inject(Platform::IObjectResolver& resolver) {
    store_ = resolver.ResolveOptional<Platform::ITextureStore>();
}

std::shared_ptr<RenderTextureSetup> RenderTextureSetup::FindLoaded(
    Platform::IObjectResolver& resolver) {
    return Platform::ResolveHereOrFromScenes<RenderTextureSetup>(resolver);
}

void RenderTextureSetup::ShowIn(const std::weak_ptr<RenderTextureSetup>& setup,
                                Platform::RawImage* image) {
    if (image == nullptr) return;
    std::shared_ptr<RenderTextureSetup> preview = setup.lock();
    image->SetTexture(preview ? preview->MakeTexture() : nullptr);
    // Without the preview's texture the image would be a blank box.
    image->SetEnabled(image->Texture() != nullptr);
}

void RenderTextureSetup::Start() {
    started_ = true;
    if (Platform::Camera* camera = cameraToUse.Get(); camera != nullptr && !runtimeRT_) {
        camera->SetEnabled(false);
    }
}

const std::shared_ptr<Platform::RenderTexture>& RenderTextureSetup::MakeTexture() {
    // A call before Start returns null without using up the single try.
    if (!started_ || tried_) return runtimeRT_;
    // Set ahead of the attempt, so a back end that makes no texture is asked, and logged, just
    // once.
    tried_ = true;
    runtimeRT_ = Platform::RenderTexture::Create(store_, width, height);
    if (!runtimeRT_) {
        // A back end without pixels (tests) makes none: the preview then shows nothing.
        Platform::Log::Info(kTag + "No render texture of " + std::to_string(width) + "x" +
                            std::to_string(height));
        return runtimeRT_;
    }
    if (Platform::Camera* camera = cameraToUse.Get()) {
        camera->SetTargetTexture(runtimeRT_);
        camera->SetEnabled(true);
    }
    return runtimeRT_;
}

void RenderTextureSetup::OnDestroy() {
    started_ = false;
    if (!runtimeRT_) return;
    // The camera is let go only if it still draws into this texture; another target set meanwhile
    // stays.
    if (Platform::Camera* camera = cameraToUse.Get();
        camera != nullptr && camera->TargetTexture() == runtimeRT_) {
        camera->SetTargetTexture(nullptr);
    }
    // A reset alone would drop just this reference, while others may still share the texture.
    runtimeRT_->Release();
    runtimeRT_.reset();
}

}  // namespace Tarnwell::Game::Battle
