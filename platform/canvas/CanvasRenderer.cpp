#include "platform/canvas/CanvasRenderer.h"

#include <algorithm>
#include <atomic>

#include "platform/assets/AssetManager.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/ICanvasDrawable.h"
#include "platform/canvas/IWorldRenderer.h"
#include "platform/canvas/RectMask.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TreeVersion.h"
#include "platform/render/MaskDrawing.h"

namespace Platform {

namespace {

constexpr std::uint64_t kTrimEveryFrames = 60;

std::uint64_t NextRendererSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

template <class F>
void ForEachRoot(const SceneManager& scenes, F&& visit) {
    for (std::size_t s = 0; s < scenes.SceneCount(); ++s) {
        const Scene& scene = scenes.SceneAt(s);
        for (std::size_t r = 0; r < scene.RootCount(); ++r) visit(scene.Root(r));
    }
}

Rect PixelsToScreen(const RectF& pixels, float screenHeight) {
    return Rect(pixels.x, screenHeight - pixels.Bottom(), pixels.width, pixels.height);
}

}  // namespace

CanvasRenderer::CanvasRenderer(ITextureStore& store, std::shared_ptr<FontLibrary> fonts,
                               std::shared_ptr<AssetManager> assets,
                               CanvasRendererSettings settings)
    : serial_(NextRendererSerial()),
      store_(&store),
      fonts_(std::move(fonts)),
      assets_(std::move(assets)),
      textures_(store),
      layouter_(*fonts_),
      text_(*fonts_, store) {
    if (settings.prescaleImages) scaled_ = std::make_unique<ScaledTextureCache>(store);
}

CanvasRenderer::~CanvasRenderer() = default;

Matrix2D CanvasRenderer::FlipMatrix(float height) const {
    Matrix2D flip;
    flip.d = -1.0f;
    flip.ty = height;
    return flip;
}

const std::vector<CanvasRenderer::Placed>& CanvasRenderer::PlacedOn(const SceneManager& scenes) {
    const std::uint64_t version = TreeVersion::Current();
    if (placedScenes_ == &scenes && placedVersion_ == version) return placed_;
    placed_.clear();
    std::vector<Canvas*> canvases;
    std::vector<Camera*> cameras;
    // Root by root, its canvases before its cameras.
    ForEachRoot(scenes, [&](Node& root) {
        canvases.clear();
        cameras.clear();
        root.GetComponentsInChildren(canvases);
        root.GetComponentsInChildren(cameras);
        for (Canvas* canvas : canvases) {
            placed_.push_back({canvas, nullptr, canvas->Enabled() && canvas->IsRootCanvas()});
        }
        for (Camera* camera : cameras) placed_.push_back({nullptr, camera, false});
    });
    placedScenes_ = &scenes;
    placedVersion_ = version;
    return placed_;
}

void CanvasRenderer::FitToScreen(const SceneManager& scenes) {
    // A copy: fitting a canvas may change the tree.
    placing_ = PlacedOn(scenes);
    for (const Placed& placed : placing_) {
        if (placed.canvas != nullptr) {
            // Whether it is a root holds while the tree stands as it was found.
            const bool root = placedVersion_ == TreeVersion::Current()
                                  ? placed.rootCanvas
                                  : placed.canvas->Enabled() && placed.canvas->IsRootCanvas();
            if (root) placed.canvas->FitToScreen(screen_);
        } else {
            placed.camera->SetScreenSize(screen_.size);
        }
    }
}

void CanvasRenderer::Draw(const SceneManager& scenes, DrawList& list) {
    WalkCanvases(scenes, true);
    DrawCameras(scenes, list);
    canvasSorted_.FlushInto(list);
    if (overlay_) overlay_->Clear();
    text_.EndFrame();
    if (scaled_) scaled_->EndFrame();
    if (++frames_ % kTrimEveryFrames == 0) {
        textures_.Trim();
        std::erase_if(inverted_, [](const auto& entry) { return entry.second.source.expired(); });
    }
}

void CanvasRenderer::CollectRaycastTargets(const SceneManager& scenes) {
    WalkCanvases(scenes, false);
}

// --- cameras and the world ------------------------------------------------------------------

void CanvasRenderer::DrawCameras(const SceneManager& scenes, DrawList& list) {
    cameras_.clear();
    for (const Placed& placed : PlacedOn(scenes)) {
        if (placed.camera != nullptr && placed.camera->IsActiveAndEnabled()) {
            cameras_.push_back(placed.camera);
        }
    }
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    for (Camera* camera : cameras_) DrawCamera(scenes, *camera, list);
}

void CanvasRenderer::DrawCamera(const SceneManager& scenes, Camera& camera, DrawList& list) {
    const Vector2 size = camera.PixelSize();
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) return;
    const std::shared_ptr<RenderTexture>& target = camera.TargetTexture();
    if (target && !Shown(target->Id())) return;
    const bool clear = camera.ClearFlags() == CameraClearFlags::SolidColor;
    const Color background = camera.BackgroundColor().ToColor();
    if (target) {
        list.BeginRenderTarget(target->Id(),
                               clear ? std::optional<Color>(background) : std::nullopt);
    } else if (clear) {
        list.AddClear(background);
    }
    KeepWorldPaths(scenes);
    CollectWorld(camera);
    const Matrix2D view = FlipMatrix(size.y) * camera.WorldToScreenMatrix();
    for (const WorldItem& item : worldItems_) {
        DrawList& itemList =
            sorted_.Begin(item.renderer->SortingLayer(), item.renderer->SortingOrder());
        GraphicDrawContext context(*this, itemList);
        context.SetToPixels(view * item.world);
        context.SetWorldToPixels(view);
        item.renderer->DrawWorld(context);
    }
    sorted_.FlushInto(list);
    if (overlay_ && overlay_->Enabled() && !target) overlay_->DrawInto(list, view);
    if (target) list.EndRenderTarget();
}

void CanvasRenderer::KeepWorldPaths(const SceneManager& scenes) {
    const std::uint64_t version = TreeVersion::Current();
    if (worldScenes_ == &scenes && worldVersion_ == version) return;
    worldPaths_.clear();
    worldRenderers_.clear();
    ForEachRoot(scenes, [&](Node& root) { KeepWorldPaths(root, -1); });
    worldKept_.assign(worldPaths_.size(), KeptWorld{});
    worldMoved_.assign(worldPaths_.size(), 0);
    worldScenes_ = &scenes;
    worldVersion_ = version;
}

void CanvasRenderer::KeepWorldPaths(Node& node, int parent) {
    // Nodes not running now are left out: starting to run moves the tree's version.
    if (!node.ActiveInHierarchy()) return;
    const auto index = static_cast<int>(worldPaths_.size());
    worldPaths_.push_back({&node, parent, index + 1, worldRenderers_.size(), 0});
    for (std::size_t i = 1; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (auto* renderer = ComponentCast<IWorldRenderer>(&component)) {
            worldRenderers_.push_back({&component, renderer});
        }
    }
    const std::size_t renderers = worldRenderers_.size() - worldPaths_[index].firstRenderer;
    worldPaths_[index].rendererCount = renderers;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) KeepWorldPaths(node.Child(i), index);
    if (renderers == 0 && worldPaths_.size() == static_cast<std::size_t>(index) + 1) {
        worldPaths_.pop_back();  // nothing to draw in or below it
        return;
    }
    worldPaths_[index].end = static_cast<int>(worldPaths_.size());
}

const Matrix2D& CanvasRenderer::WorldOf(Node& node, const Matrix2D& parentWorld, bool parentMoved,
                                        KeptWorld& kept, std::uint64_t walkStamp, bool& moved) {
    // A placement anew moves what is below it too, rects following their parents' rects
    // included, so only the nodes on the way up need asking.
    moved = parentMoved || !kept.kept || node.PlacementStamp() > kept.keptAt;
    if (moved) {
        kept.world = parentWorld * node.GetTransform().LocalToParentMatrix();
        kept.kept = true;
    }
    kept.keptAt = walkStamp;
    return kept.world;
}

void CanvasRenderer::CollectWorld(const Camera& camera) {
    worldItems_.clear();
    const std::uint64_t walkStamp = Transform::Placements();
    const Matrix2D identity;
    for (std::size_t i = 0; i < worldPaths_.size();) {
        const WorldPath& path = worldPaths_[i];
        if (!path.node->ActiveInHierarchy()) {
            i = static_cast<std::size_t>(path.end);
            continue;
        }
        const bool root = path.parent < 0;
        const auto parent = static_cast<std::size_t>(root ? 0 : path.parent);
        bool moved = false;
        const Matrix2D& world =
            WorldOf(*path.node, root ? identity : worldKept_[parent].world,
                    !root && worldMoved_[parent] != 0, worldKept_[i], walkStamp, moved);
        worldMoved_[i] = moved ? 1 : 0;
        if (path.rendererCount != 0 && camera.SeesLayer(path.node->Layer())) {
            for (std::size_t r = 0; r < path.rendererCount; ++r) {
                const KeptRenderer& kept = worldRenderers_[path.firstRenderer + r];
                if (kept.component->IsActiveAndEnabled()) {
                    worldItems_.push_back({kept.renderer, world});
                }
            }
        }
        ++i;
    }
}

// --- canvases --------------------------------------------------------------------------------

bool CanvasRenderer::Shown(TextureId target) const {
    return std::find(shownTargets_.begin(), shownTargets_.end(), target.value) !=
           shownTargets_.end();
}

void CanvasRenderer::WalkCanvases(const SceneManager& scenes, bool drawing) {
    drawing_ = drawing;
    shownTargets_.clear();
    raycastTargets_.clear();
    sequence_ = 0;
    itemList_ = nullptr;
    clipOpen_ = false;
    KeepUiPaths(scenes);
    uiWalkStamp_ = Transform::Placements();
    for (std::size_t i = 0; i < uiPaths_.size(); i = uiPaths_[i].end)
        VisitUi(i, WalkState{}, false);
    CloseItem();
    drawing_ = false;
}

void CanvasRenderer::BeginItem(int sortingOrder, const std::optional<RectF>& clip) {
    if (!drawing_) return;
    CloseItem();
    itemList_ = &canvasSorted_.Begin(0, sortingOrder);
    SetClip(clip);
}

void CanvasRenderer::SetClip(const std::optional<RectF>& clip) {
    if (!drawing_ || itemList_ == nullptr) return;
    if (clipOpen_) itemList_->PopClip();
    clipOpen_ = clip.has_value();
    if (clip) itemList_->PushClipRect(*clip);
}

void CanvasRenderer::CloseItem() {
    // Items are reordered, so none may leave a clip open for the next.
    if (itemList_ != nullptr && clipOpen_) itemList_->PopClip();
    clipOpen_ = false;
    itemList_ = nullptr;
}

void CanvasRenderer::KeepUiPaths(const SceneManager& scenes) {
    const std::uint64_t version = TreeVersion::Current();
    if (uiScenes_ == &scenes && uiVersion_ == version) return;
    uiPaths_.clear();
    uiParts_.clear();
    ForEachRoot(scenes, [&](Node& root) { KeepUiPaths(root); });
    uiWorlds_.assign(uiPaths_.size(), KeptWorld{});
    uiScenes_ = &scenes;
    uiVersion_ = version;
}

void CanvasRenderer::KeepUiPaths(Node& node) {
    // Nodes not running now are left out: starting to run moves the tree's version.
    if (!node.ActiveInHierarchy()) return;
    const std::size_t index = uiPaths_.size();
    uiPaths_.push_back({&node, index + 1, node.GetComponent<Canvas>(),
                        node.GetComponent<CanvasGroup>(), node.GetComponent<RectMask>(),
                        uiParts_.size(), 0});
    for (std::size_t i = 1; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        auto* graphic = ComponentCast<Graphic>(&component);
        auto* drawable = graphic == nullptr ? ComponentCast<ICanvasDrawable>(&component) : nullptr;
        if (graphic != nullptr || drawable != nullptr) {
            uiParts_.push_back({&component, graphic, drawable});
        }
    }
    uiPaths_[index].partCount = uiParts_.size() - uiPaths_[index].firstPart;
    const bool walked = uiPaths_[index].partCount != 0 || uiPaths_[index].canvas != nullptr ||
                        uiPaths_[index].mask != nullptr;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) KeepUiPaths(node.Child(i));
    // Nothing drawn, recorded, clipped or sorted in or below it: the walk has nothing there.
    if (!walked && uiPaths_.size() == index + 1) {
        uiPaths_.pop_back();
        return;
    }
    uiPaths_[index].end = uiPaths_.size();
}

void CanvasRenderer::VisitUi(std::size_t index, const WalkState& above, bool inCanvas) {
    const UiPath& path = uiPaths_[index];
    Node& node = *path.node;
    if (!node.ActiveInHierarchy()) return;
    WalkState state = above;
    state.world =
        WorldOf(node, above.world, above.moved, uiWorlds_[index], uiWalkStamp_, state.moved);

    Canvas* canvas = path.canvas;
    if (canvas != nullptr && !canvas->Enabled()) canvas = nullptr;
    bool resume = false;
    if (canvas != nullptr) {
        if (!inCanvas) {
            state.group = GroupState{};
            state.clip.reset();
            state.sortingOrder = canvas->SortingOrder();
            BeginItem(state.sortingOrder, state.clip);
        } else if (canvas->OverrideSorting()) {
            state.sortingOrder = canvas->SortingOrder();
            BeginItem(state.sortingOrder, state.clip);
            resume = true;
        }
        state.canvas = canvas;
        inCanvas = true;
    }
    if (!inCanvas) {
        for (std::size_t i = index + 1; i < path.end; i = uiPaths_[i].end) VisitUi(i, state, false);
        return;
    }

    if (const CanvasGroup* group = path.group; group != nullptr && group->Enabled()) {
        state.group = group->Apply(state.group);
    }
    const std::optional<RectF> entryClip = state.clip;
    // Most nodes only place others: nothing here to draw or clip.
    if (const RectTransform* rect = node.GetRectTransform();
        rect != nullptr && (path.partCount != 0 || path.mask != nullptr)) {
        const Matrix2D flip = FlipMatrix(screen_.size.y);
        const Matrix2D toPixels = flip * state.world;
        for (std::size_t p = path.firstPart; p < path.firstPart + path.partCount; ++p) {
            const UiPart& part = uiParts_[p];
            if (!part.component->IsActiveAndEnabled()) continue;
            Graphic* graphic = part.graphic;
            ICanvasDrawable* drawable = part.drawable;
            if (graphic != nullptr && graphic->RaycastTarget() && state.group.blocksRaycasts) {
                Record(*graphic, *rect, state);
            }
            if (!drawing_ || !(state.group.alpha > 0.0f) || itemList_ == nullptr) continue;
            GraphicDrawContext context(*this, *itemList_);
            context.SetToPixels(toPixels);
            context.SetWorldToPixels(flip);
            context.SetAlpha(state.group.alpha);
            if (graphic != nullptr) {
                graphic->Draw(context);
            } else {
                drawable->DrawInCanvas(context);
            }
        }
        if (const RectMask* mask = path.mask; mask != nullptr && mask->Enabled()) {
            const RectF box = PixelBoundsOf(toPixels, rect->GetRect());
            state.clip = state.clip ? state.clip->Intersect(box) : box;
            SetClip(state.clip);
        }
    }
    for (std::size_t i = index + 1; i < path.end; i = uiPaths_[i].end) VisitUi(i, state, true);
    if (state.clip != entryClip) SetClip(entryClip);
    if (resume) BeginItem(above.sortingOrder, above.clip);
}

void CanvasRenderer::Record(Graphic& graphic, const RectTransform& rect, const WalkState& state) {
    const Rect local = rect.GetRect();
    const Vector3 corners[4] = {
        state.world.MultiplyPoint({local.x, local.y, 0.0f}),
        state.world.MultiplyPoint({local.x + local.width, local.y, 0.0f}),
        state.world.MultiplyPoint({local.x, local.y + local.height, 0.0f}),
        state.world.MultiplyPoint({local.x + local.width, local.y + local.height, 0.0f})};
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vector3& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    RaycastTarget target;
    target.graphic = ComponentRef<Graphic>(&graphic);
    target.canvas = ComponentRef<Canvas>(state.canvas);
    target.screenRect = Rect(left, bottom, right - left, top - bottom);
    if (state.clip) target.clip = PixelsToScreen(*state.clip, screen_.size.y);
    target.sortingOrder = state.sortingOrder;
    target.sequence = sequence_++;
    target.group = state.group;
    raycastTargets_.push_back(std::move(target));
}

std::vector<RaycastTarget> CanvasRenderer::Raycast(Vector2 screenPoint) const {
    std::vector<RaycastTarget> hits;
    for (const RaycastTarget& target : raycastTargets_) {
        if (target.group.blocksRaycasts && target.Hits(screenPoint)) hits.push_back(target);
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastTarget& a, const RaycastTarget& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.sequence > b.sequence;
    });
    return hits;
}

TextureId CanvasRenderer::InvertedTextureOf(const std::shared_ptr<const Image>& image) {
    if (!image || image->Empty()) return {};
    auto found = inverted_.find(image.get());
    // The source's pointer is the key: alive, it is this image.
    if (found == inverted_.end() || found->second.source.expired()) {
        Inverted entry{image, std::make_shared<const Image>(InvertAlpha(*image))};
        found = inverted_.insert_or_assign(image.get(), std::move(entry)).first;
    }
    return textures_.Get(found->second.image);
}

}  // namespace Platform
