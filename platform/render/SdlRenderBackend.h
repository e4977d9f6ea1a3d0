#pragma once
// Replays draw lists onto an SDL_Renderer: the renderer of a window, or of a software surface
// in headless runs. Knows nothing of windows or events; the target owns the renderer.
// Quads go through SDL's copy and fill calls (on a headless surface, solid fills and
// one-to-one copies, tinted or not, go through our own loops, to SDL's result), meshes
// through its geometry call (on a headless surface, through our own TriangleRasterizer,
// which no clip changes), rect masks through its clip rect, render textures through its
// target textures. Drawing that a later opaque full-frame quad covers is not done, and a
// headless frame draws again only where it differs from the last one (FrameDamage).
// Commands naming a texture it does not hold are skipped; clips and targets left open at
// the end of a list are closed so the next list starts clean.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/IRenderBackend.h"
#include "platform/render/ISdlRenderTarget.h"
#include "platform/render/TriangleRasterizer.h"

namespace Platform {

class SdlRenderBackend final : public IRenderBackend {
public:
    explicit SdlRenderBackend(std::unique_ptr<ISdlRenderTarget> target);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    int Width() const override { return target_->Width(); }
    int Height() const override { return target_->Height(); }
    DisplayMode CurrentDisplayMode() const override { return target_->CurrentDisplayMode(); }
    std::vector<DisplayMode> DisplayModes() const override { return target_->DisplayModes(); }

    void BeginFrame() override;
    void Submit(const DrawList& list) override;
    void Present() override;
    void SetFrameCapture(bool enabled) override { capture_ = enabled; }
    std::optional<Image> ReadLastFrame() override;

    TextureId CreateTexture(const Image& image) override;
    // On a surface the texture reads the image's pixels, which it keeps no copy of: SDL gets
    // its own only for what SDL draws (scaled, into render textures), once it first does.
    TextureId CreateTextureSharing(std::shared_ptr<const Image> image) override;
    TextureId CreateRenderTexture(int width, int height) override;
    bool UpdateTexture(TextureId texture, const Image& image) override;
    // On a surface, no pixels until the update, which keeps the image it is given.
    TextureId ReserveTexture(int width, int height) override;
    bool UpdateTextureTaking(TextureId texture, std::shared_ptr<const Image> image) override;
    void DestroyTexture(TextureId texture) override;
    std::optional<TextureSize> SizeOf(TextureId texture) const override;
    std::size_t TextureCount() const override { return textures_.size(); }
    // The copies SDL holds of shared images it drew. One SDL has not drawn for
    // kKeepIdleCopyFrames frames is let go (made again if SDL draws the image again): a
    // picture SDL scaled only until its scaled copy was made keeps no second set of pixels.
    static constexpr std::uint64_t kKeepIdleCopyFrames = 120;
    std::size_t SdlCopyCount() const { return sdlCopies_; }

    ISdlRenderTarget& Target() { return *target_; }

private:
    struct TextureEntry {
        // Null for a shared image until SDL first draws it, and again once SDL stops.
        SDL_Texture* texture = nullptr;
        std::uint64_t sdlDrawn = 0;  // the frame SDL last drew a shared image's copy
        int width = 0;
        int height = 0;
        bool isTarget = false;
        bool opaque = false;  // every pixel's alpha is 255
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        // The pixels for blending them into a surface without SDL, kept once: a streaming
        // texture's own, or the shared image's while it lives. Null for a window and render
        // textures.
        const std::uint32_t* pixels = nullptr;
        bool sharesImage = false;
        std::weak_ptr<const Image> image;
        // The shared image when the texture owns it (taken by an update); else null.
        std::shared_ptr<const Image> owned;
        // Per row of pixels, the columns outside which nothing shows.
        std::vector<TexelSpan> shown;
        // The pixels tinted by the colour that meshes drew them with in two frames running,
        // made the second time; the colour of the last mesh that drew them, and its frame.
        std::vector<std::uint32_t> tinted;
        Color tint;
        std::optional<Color> lastTint;
        std::uint64_t lastTintFrame = 0;
    };
    // What a render target saves of the one it interrupts.
    struct TargetFrame {
        SDL_Texture* previous;
        std::vector<SDL_Rect> clips;
    };

    std::optional<Image> ReadPixels() const;
    TextureId Add(SDL_Texture* texture, int width, int height, bool isTarget);
    // Writes the image into the texture; on a surface, finds its pixels for drawing them
    // ourselves, and which of them show.
    bool Upload(TextureEntry& entry, const Image& image);
    // Makes the entry read the image's pixels: SDL's texture, if any, goes.
    void Share(TextureEntry& entry, std::shared_ptr<const Image> image);
    // The texture's entry when the image may replace its pixels; null otherwise.
    TextureEntry* Updatable(TextureId texture, const Image& image);
    // The pixels to read, with what keeps them for the caller; null when the shared image is
    // gone (its texture is about to be destroyed).
    static const std::uint32_t* HeldPixels(const TextureEntry& entry,
                                           std::shared_ptr<const Image>& hold);
    // An RGBA texture of that access, or null with the error logged.
    SDL_Texture* NewTexture(int access, int width, int height);
    // The SDL texture, made from the shared image the first time SDL draws it.
    SDL_Texture* SdlTexture(TextureEntry& entry);
    void DropIdleCopies();
    void ApplyClip();
    void Clear(Color color);
    void ClearPending();
    // Draws the list, but what an opaque quad at cover hides.
    // intoTargets false: render-target sections are passed over.
    void Replay(const DrawList& list, std::optional<std::size_t> cover, bool intoTargets = true);
    // The index of the end of the render-target section that begins at begin (the list's size
    // when it is never closed).
    static std::size_t EndOfTarget(const std::vector<DrawCommand>& commands, std::size_t begin);
    void DrawQuad(const QuadCommand& quad);
    // Whether drawing goes straight into the headless surface's pixels.
    bool BlendsIntoSurface() const;
    // The surface, cut to the clip and the part drawn again.
    SDL_Rect SurfaceBounds() const;
    // Fills or blends a solid rect into the surface by our own loops, to SDL's result.
    bool FillIntoSurface(const RectF& dest, Color color);
    // Copies or blends an unscaled quad into the surface by our own loops, to SDL's result.
    bool BlendIntoSurface(const TextureEntry& entry, const SDL_Rect& source, const RectF& dest,
                          Color tint, bool blend);
    // The last command of the list (at the top level, outside any clip or render target)
    // that covers the whole frame with opaque pixels; the drawing before it is skipped. Notes
    // the quads that may be occluders on the way.
    std::optional<std::size_t> FindCover(const DrawList& list);
    bool CoversFrame(const QuadCommand& quad) const;
    // The pixels an opaque plain copy or fill sets whatever lay there; none for other quads.
    std::optional<SDL_Rect> Replaced(const QuadCommand& quad) const;
    // The list's opaque copies and fills into the frame, from the first drawn on and near
    // the boxes drawn again (all, without them): the pixels they set need no drawing before
    // them.
    void FindOccluders(const DrawList& list, std::size_t first, const std::vector<PixelBox>* boxes);
    // The occluders drawn after the command being drawn that meet the area.
    void OccludersOver(const SDL_Rect& area);
    // Cuts the pixels [first, end) of row y to those no occluder over them sets.
    void CutToShown(int y, int& first, int& end) const;
    void DrawMesh(const DrawList& list, const MeshCommand& mesh);
    // The texels our rasterizer fills a mesh of one colour (or none) with.
    Texels TexelsFor(TextureEntry& entry, std::optional<Color> color);
    // Whether a mesh with this texture (none: invalid) is filled into the surface by our own
    // rasterizer, cut exactly by any clip.
    bool FillsMeshIntoSurface(TextureId texture) const;
    void BeginTarget(const BeginTargetCommand& command);
    void EndTarget();

    std::unique_ptr<ISdlRenderTarget> target_;
    bool capture_ = false;
    bool presented_ = false;
    bool pendingClear_ = false;
    std::optional<Image> captured_;

    // A surface keeps its pixels: what of the frame differs from the last one, when the
    // frame is one list, is all that is drawn again.
    bool ClipExact(const DrawCommand& command) const;
    // The clip every drawing of the frame is cut to, when it is drawn again only in part.
    std::optional<SDL_Rect> repaint_;
    std::optional<FrameDamage> damage_;
    int submits_ = 0;

    struct Occluder {
        std::size_t index;
        SDL_Rect rect;  // cut to the clip it is drawn in
    };
    // The quads at full alpha drawn into the frame, each with the clip it is drawn in.
    std::vector<Occluder> candidates_;
    std::vector<SDL_Rect> clipRects_;
    std::vector<SDL_Rect> boxRects_;
    std::vector<Occluder> occluders_;
    // The shared images of the occluders' textures, held while the list is drawn.
    std::vector<std::shared_ptr<const Image>> occluderImages_;
    std::vector<SDL_Rect> over_;
    // The index of the command being drawn.
    std::size_t drawing_ = 0;

    std::unordered_map<std::uint32_t, TextureEntry> textures_;
    std::uint32_t nextTexture_ = 1;
    std::uint64_t frame_ = 0;
    std::size_t sdlCopies_ = 0;
    std::vector<SDL_Rect> clips_;
    std::vector<TargetFrame> targets_;
    TriangleRasterizer triangles_;
};

}  // namespace Platform
