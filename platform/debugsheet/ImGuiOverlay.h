#pragma once
// Dear ImGui over the game: one ImGui context whose clients (the debug sheet) draw their
// windows each frame, the result replayed as meshes at the end of the frame's draw list, over
// everything else, in the window and on the headless surface alike. Input comes from the
// program's input queue before the game reads it: a press on a client's window, and the moves
// and release of that pointer, go to ImGui only; while an ImGui text field is focused, typed
// text and editing keys go to it (and the platform's text input is kept on); F1 goes to the
// clients; the mouse's hover is where ImGui sees the mouse between presses (it reaches the game
// too), and a wheel turn over a client's window scrolls it there instead of reaching the game.
// Everything else reaches the game untouched. As our input queue does, a press or a
// key that would change ImGui's state twice in one frame waits for the next, with what comes
// after it, and a key pressed again waits for a frame with it up. Without clients it does nothing,
// and the context, its font and its texture are only made for the first client's first frame.
// Leaves out: gamepads, ImGui's own settings file and several contexts.

#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/ITextureStore.h"
#include "platform/render/TextureCache.h"

struct ImGuiContext;

namespace Platform {

class IImGuiClient;
struct Sprite;

struct ImGuiOverlaySettings {
    // A TrueType face with Latin and Cyrillic letters; ImGui's own font when it cannot be read.
    std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    float fontPixels = 19.0f;
};

class ImGuiOverlay {
public:
    // textures: where the font and icons go; the overlay must go before it, or release them
    // first (ReleaseTextures). screenSize in
    // pixels; input: the game's, whose text-input switch the overlay holds while ImGui types.
    ImGuiOverlay(ITextureStore& textures, Vector2 screenSize, std::shared_ptr<Input> input,
                 ImGuiOverlaySettings settings = {});
    ~ImGuiOverlay();
    ImGuiOverlay(const ImGuiOverlay&) = delete;
    ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

    // Clients draw in the order added; one added twice counts once.
    void AddClient(IImGuiClient& client);
    void RemoveClient(IImGuiClient& client);
    std::size_t ClientCount() const { return clients_.size(); }

    // Before the game reads the queue: takes out what goes to ImGui.
    void TakeInput(InputQueue& queue);
    // After TakeInput: one ImGui frame with every client.
    void Tick(double unscaledSeconds);
    // Appends the last frame's drawing; nothing without clients.
    void Draw(DrawList& list);

    // For the clients: a texture of a sprite's image, made on first use; invalid without one.
    TextureId TextureOf(const Sprite& sprite);
    // Gives the textures back to the store and forgets it, for when the store goes first:
    // nothing is drawn from then on.
    void ReleaseTextures();
    // A press of pointer 0 on a client's window is held.
    bool HoldsPointer() const { return pointer_.has_value(); }
    bool WantsText() const { return wantsText_; }

private:
    static constexpr std::size_t KeyCount = 16;

    void EnsureContext();
    bool AnyClientCovers(Vector2 pixel) const;
    Vector2 ToPixels(Vector2 screenPoint) const;
    // False when the event has to wait for the next frame.
    bool Route(const InputEvent& event, std::vector<InputEvent>& forGame);
    void HoldTextInput(bool wanted);

    ITextureStore* textures_;
    Vector2 screenSize_;
    std::shared_ptr<Input> input_;
    ImGuiOverlaySettings settings_;
    ImGuiContext* context_ = nullptr;
    TextureId fontTexture_;
    std::unique_ptr<TextureCache> icons_;
    std::vector<IImGuiClient*> clients_;
    bool drawn_ = false;

    // Input for the next ImGui frame.
    std::deque<InputEvent> held_;
    std::optional<int> pointer_;
    Vector2 mouse_;
    bool mouseDown_ = false;
    bool releasedThisFrame_ = false;
    bool mouseChangedThisFrame_ = false;
    // Where the mouse hovers, in pixels; none before the first hover (a touch screen).
    std::optional<Vector2> hover_;
    // Wheel steps for the next frame.
    Vector2 wheel_;
    std::array<bool, KeyCount> keys_{};
    // ImGui sees a press only after a frame with the key up.
    std::array<bool, KeyCount> keysBefore_{};
    std::string text_;
    bool wantsText_ = false;
    bool heldTextInput_ = false;
    bool textInputBefore_ = false;
};

}  // namespace Platform
