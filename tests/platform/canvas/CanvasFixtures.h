#pragma once
// A headless canvas world for the tests: a small software surface, the content's generated
// sprites by address, fonts, a container serving both, one scene and a presenter that draws
// it; plus helpers that build rect nodes in code and read pixels back.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets/AssetManager.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasComponents.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/canvas/ScenePresenter.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "platform/render/SpriteAssets.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/Pixels.h"
#include "tests/support/Support.h"

namespace CanvasTests {

inline const std::filesystem::path kContent = TestSupport::SourcePath("content");

using TestSupport::CountNear;
using TestSupport::Near;

class CanvasWorld : public TestSupport::LoopTest {
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 320;

    explicit CanvasWorld(bool prescale = false) {
        std::string error;
        std::unique_ptr<Platform::SoftwareSurface> surface =
            Platform::SoftwareSurface::Create(kWidth, kHeight, error);
        EXPECT_TRUE(surface) << error;
        backend_ = std::make_unique<Platform::SdlRenderBackend>(std::move(surface));
        Platform::AssetCatalogue catalogue;
        catalogue.AddFromContent(kContent);
        assets_ = std::make_shared<Platform::AssetManager>(std::move(catalogue));
        Platform::RegisterSpriteLoader(*assets_);
        Platform::RegisterCanvasComponents(registry_);
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(assets_);
        builder.RegisterInstance(fonts_);
        container_ = builder.Build();
        scenes_ = std::make_shared<Platform::SceneManager>();
        scenes_->SetRootResolver(container_);
        scene_ = &scenes_->CreateScene("Test");
        auto renderer = std::make_unique<Platform::CanvasRenderer>(
            *backend_, fonts_, assets_, Platform::CanvasRendererSettings{prescale});
        renderer->SetScreen(
            Platform::ScreenMetrics{{static_cast<float>(kWidth), static_cast<float>(kHeight)}});
        presenter_ = std::make_unique<Platform::ScenePresenter>(scenes_, std::move(renderer));
    }

    ~CanvasWorld() override {
        presenter_.reset();
        scenes_.reset();
        container_->Dispose();
    }

    // A root canvas over the whole screen at one pixel per unit.
    Platform::Node& AddCanvas(const std::string& name, int sortingOrder = 0) {
        std::shared_ptr<Platform::Node> node =
            Platform::Node::Create(name, Platform::TransformKind::Rect);
        node->AddComponent<Platform::Canvas>().SetSortingOrder(sortingOrder);
        node->MoveToScene(*scene_);
        return *node;
    }

    // A child placed by its lower-left corner in the parent's rect (y up), of the given size.
    static Platform::Node& AddRect(Platform::Node& parent, const std::string& name, float x,
                                   float y, float width, float height) {
        std::shared_ptr<Platform::Node> node =
            Platform::Node::Create(name, Platform::TransformKind::Rect);
        node->SetParent(&parent, false);
        Platform::RectTransform& rect = *node->GetRectTransform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({x, y});
        rect.SetSizeDelta({width, height});
        return *node;
    }

    // Screen pixels (y down) of the rect a test wrote in screen points (y up).
    static Platform::RectF PixelBox(float x, float y, float width, float height) {
        return Platform::RectF{x, kHeight - y - height, width, height};
    }

    Platform::Image DrawFrame(Platform::Color background = {0x20, 0x30, 0x40, 255}) {
        list_.Reset();
        list_.AddClear(background);
        presenter_->Tick(Platform::FrameTime{1.0 / 60, 1.0 / 60, ++frame_});
        presenter_->Draw(list_);
        backend_->BeginFrame();
        backend_->Submit(list_);
        backend_->Present();
        return *backend_->ReadLastFrame();
    }

    Platform::CanvasRenderer& Renderer() { return presenter_->Renderer(); }

    std::unique_ptr<Platform::SdlRenderBackend> backend_;
    std::shared_ptr<Platform::FontLibrary> fonts_ = std::make_shared<Platform::FontLibrary>();
    std::shared_ptr<Platform::AssetManager> assets_;
    Platform::ComponentRegistry registry_;
    std::shared_ptr<Platform::Container> container_;
    std::shared_ptr<Platform::SceneManager> scenes_;
    Platform::Scene* scene_ = nullptr;
    std::unique_ptr<Platform::ScenePresenter> presenter_;
    Platform::DrawList list_;
    std::uint64_t frame_ = 0;
};

}  // namespace CanvasTests
