#pragma once
// Turns the loaded scenes into one frame of draw commands, backend-neutral:
//   1. every enabled camera by depth (lowest first): its clear, then the world renderers on
//      its layers by sorting layer and order, into its target texture or the screen, then
//      (screen cameras only) the debug overlay's shapes when it has one and it is on. A
//      camera with a target texture draws only in frames where a canvas graphic shows that
//      texture: a picture nobody sees costs nothing;
//   2. every canvas by sorting order (lowest first, equal orders in scene and hierarchy
//      order); inside a canvas, graphics in hierarchy order, with canvas groups' alpha and
//      rect masks' clips applied to their subtrees.
// While walking the canvases it records the raycast targets, which the pointer event system
// hit-tests. FitToScreen places root canvases and cameras on the screen before layout runs.
// Configured with the texture store of the back end (never outlived), the fonts, optionally
// the asset manager (sprites of graphics that were never injected) and whether scaled images
// are pre-scaled on the CPU (worth it on the software renderer).

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/DebugOverlay.h"
#include "platform/canvas/GraphicDrawContext.h"
#include "platform/canvas/RaycastTarget.h"
#include "platform/canvas/ScaledTextureCache.h"
#include "platform/canvas/ScreenMetrics.h"
#include "platform/render/SortedDrawList.h"
#include "platform/render/TextureCache.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextRenderer.h"

namespace Platform {

class AssetManager;
class Camera;
class Canvas;
class ICanvasDrawable;
class RectMask;
class IWorldRenderer;
class Node;
class RectTransform;
class SceneManager;

struct CanvasRendererSettings {
    bool prescaleImages = false;
};

class CanvasRenderer {
public:
    CanvasRenderer(ITextureStore& store, std::shared_ptr<FontLibrary> fonts,
                   std::shared_ptr<AssetManager> assets = nullptr,
                   CanvasRendererSettings settings = {});
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // Drawn over each screen camera's world, cleared after each Draw; none by default.
    void SetDebugOverlay(std::shared_ptr<DebugOverlay> overlay) { overlay_ = std::move(overlay); }

    const ScreenMetrics& Screen() const { return screen_; }
    void SetScreen(const ScreenMetrics& screen) { screen_ = screen; }

    // Root canvases over the screen, cameras to its size. Run before layout.
    void FitToScreen(const SceneManager& scenes);
    // Appends the frame to list.
    void Draw(const SceneManager& scenes, DrawList& list);
    // The raycast targets alone, without drawing.
    void CollectRaycastTargets(const SceneManager& scenes);

    // In drawing order, as of the last Draw or CollectRaycastTargets.
    const std::vector<RaycastTarget>& RaycastTargets() const { return raycastTargets_; }
    // The targets at a screen point (y up), the top one first; groups that do not block
    // raycasts are left out.
    std::vector<RaycastTarget> Raycast(Vector2 screenPoint) const;

    // Textures made so far, for tests and the debug menu.
    std::size_t CachedTextureCount() const { return textures_.Size(); }
    std::size_t ScaledTextureCount() const { return scaled_ ? scaled_->Size() : 0; }

private:
    friend class GraphicDrawContext;

    struct WalkState {
        GroupState group;
        std::optional<RectF> clip;  // pixels
        int sortingOrder = 0;
        Canvas* canvas = nullptr;
        Matrix2D world;
        // Whether this node's world placement may differ from the kept one.
        bool moved = false;
    };
    // A node's world placement as a walk found it, good until a node on its way to the root
    // is placed anew (Node::PlacementStamp above keptAt) or the tree changes.
    struct KeptWorld {
        Matrix2D world;
        std::uint64_t keptAt = 0;
        bool kept = false;
    };
    // The node's world placement given its parent's, the kept one when neither it nor a node
    // above it moved; moved tells the node's children.
    static const Matrix2D& WorldOf(Node& node, const Matrix2D& parentWorld, bool parentMoved,
                                   KeptWorld& kept, std::uint64_t walkStamp, bool& moved);

    struct Placed;
    const std::vector<Placed>& PlacedOn(const SceneManager& scenes);
    void DrawCameras(const SceneManager& scenes, DrawList& list);
    void DrawCamera(const SceneManager& scenes, Camera& camera, DrawList& list);
    // The nodes that hold world renderers or lead to them, as the tree stood at worldVersion_.
    void KeepWorldPaths(const SceneManager& scenes);
    void KeepWorldPaths(Node& node, int parent);
    void CollectWorld(const Camera& camera);
    // Records the canvases into canvasSorted_ when drawing.
    void WalkCanvases(const SceneManager& scenes, bool drawing);
    bool Shown(TextureId target) const;
    // The running nodes and what the canvas walk asks of them, as the tree stood at uiVersion_.
    void KeepUiPaths(const SceneManager& scenes);
    void KeepUiPaths(Node& node);
    void VisitUi(std::size_t index, const WalkState& above, bool inCanvas);
    void BeginItem(int sortingOrder, const std::optional<RectF>& clip);
    void SetClip(const std::optional<RectF>& clip);
    void CloseItem();
    void Record(Graphic& graphic, const RectTransform& rect, const WalkState& state);
    Matrix2D FlipMatrix(float height) const;

    TextureId InvertedTextureOf(const std::shared_ptr<const Image>& image);
    bool Prescaling() const { return scaled_ != nullptr; }

    // Tells this renderer's memos (PlacedMeshMemo) from another's, wherever it stands.
    std::uint64_t serial_;
    ITextureStore* store_;
    std::shared_ptr<FontLibrary> fonts_;
    std::shared_ptr<AssetManager> assets_;
    TextureCache textures_;
    TextLayouter layouter_;
    TextRenderer text_;
    std::unique_ptr<ScaledTextureCache> scaled_;
    ScreenMetrics screen_;
    std::shared_ptr<DebugOverlay> overlay_;

    struct Inverted {
        std::weak_ptr<const Image> source;
        std::shared_ptr<const Image> image;
    };
    std::unordered_map<const Image*, Inverted> inverted_;

    // The walk's working state. The canvases are walked before the cameras draw, so that the
    // cameras know which target textures are shown, and go into the list after them.
    SortedDrawList sorted_;
    SortedDrawList canvasSorted_;
    std::vector<std::uint32_t> shownTargets_;
    DrawList* itemList_ = nullptr;
    bool clipOpen_ = false;
    bool drawing_ = false;
    std::vector<Camera*> cameras_;
    // The canvases and cameras on running nodes, root by root (each root's canvases first), as
    // the tree stood at placedVersion_.
    struct Placed {
        Canvas* canvas = nullptr;
        Camera* camera = nullptr;
        // An enabled canvas with no enabled canvas above it.
        bool rootCanvas = false;
    };
    std::vector<Placed> placed_;
    std::vector<Placed> placing_;
    const SceneManager* placedScenes_ = nullptr;
    std::uint64_t placedVersion_ = 0;
    struct WorldItem {
        IWorldRenderer* renderer;
        Matrix2D world;
    };
    std::vector<WorldItem> worldItems_;
    // Pre-order; a node's subtree ends before `end`. Walking these instead of the whole tree
    // leaves out the canvases' nodes, which hold no world renderers.
    struct WorldPath {
        Node* node;
        int parent;
        int end;
        std::size_t firstRenderer;
        std::size_t rendererCount;
    };
    std::vector<WorldPath> worldPaths_;
    struct KeptRenderer {
        Component* component;
        IWorldRenderer* renderer;
    };
    std::vector<KeptRenderer> worldRenderers_;
    std::vector<KeptWorld> worldKept_;
    // Per worldPaths_ entry in a pass: whether its world placement may have moved.
    std::vector<std::uint8_t> worldMoved_;
    const SceneManager* worldScenes_ = nullptr;
    std::uint64_t worldVersion_ = 0;
    // Pre-order over the running nodes that hold a canvas, a mask or something drawn, or lead
    // to one; a node's subtree ends before `end`. Which of a node's components are canvases,
    // groups, masks or drawn is kept; whether they are on is asked each walk.
    struct UiPath {
        Node* node;
        std::size_t end;
        Canvas* canvas;
        CanvasGroup* group;
        RectMask* mask;
        std::size_t firstPart;
        std::size_t partCount;
    };
    struct UiPart {
        Component* component;
        Graphic* graphic;
        ICanvasDrawable* drawable;
    };
    std::vector<UiPath> uiPaths_;
    std::vector<UiPart> uiParts_;
    std::vector<KeptWorld> uiWorlds_;
    std::uint64_t uiWalkStamp_ = 0;
    const SceneManager* uiScenes_ = nullptr;
    std::uint64_t uiVersion_ = 0;
    std::vector<RaycastTarget> raycastTargets_;
    int sequence_ = 0;
    std::uint64_t frames_ = 0;
};

}  // namespace Platform
