#include "platform/debugsheet/ImGuiOverlay.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <exception>
#include <system_error>
#include <utility>

#include "platform/debugsheet/IImGuiClient.h"
#include "platform/log/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("ImGuiOverlay");

constexpr InputKey kEditingKeys[] = {InputKey::Backspace, InputKey::Delete, InputKey::Return,
                                     InputKey::Escape,    InputKey::Left,   InputKey::Right,
                                     InputKey::Home,      InputKey::End};

bool IsEditingKey(InputKey key) {
    return std::find(std::begin(kEditingKeys), std::end(kEditingKeys), key) !=
           std::end(kEditingKeys);
}

int KeyIndex(InputKey key) {
    return static_cast<int>(key);
}

Vertex ToVertex(const ImDrawVert& source) {
    Vertex vertex;
    vertex.x = source.pos.x;
    vertex.y = source.pos.y;
    vertex.u = source.uv.x;
    vertex.v = source.uv.y;
    // ImGui packs R in the lowest byte.
    vertex.color = Color{static_cast<std::uint8_t>(source.col & 0xFFu),
                         static_cast<std::uint8_t>((source.col >> 8) & 0xFFu),
                         static_cast<std::uint8_t>((source.col >> 16) & 0xFFu),
                         static_cast<std::uint8_t>((source.col >> 24) & 0xFFu)};
    return vertex;
}

}  // namespace

ImGuiOverlay::ImGuiOverlay(ITextureStore& textures, Vector2 screenSize,
                           std::shared_ptr<Input> input, ImGuiOverlaySettings settings)
    : textures_(&textures),
      screenSize_(screenSize),
      input_(std::move(input)),
      settings_(std::move(settings)),
      icons_(std::make_unique<TextureCache>(textures)) {}

ImGuiOverlay::~ImGuiOverlay() {
    HoldTextInput(false);
    ReleaseTextures();
    if (context_ != nullptr) ImGui::DestroyContext(context_);
}

void ImGuiOverlay::ReleaseTextures() {
    if (textures_ == nullptr) return;
    if (fontTexture_.IsValid()) textures_->DestroyTexture(fontTexture_);
    fontTexture_ = {};
    icons_.reset();
    textures_ = nullptr;
    drawn_ = false;
}

void ImGuiOverlay::AddClient(IImGuiClient& client) {
    if (std::find(clients_.begin(), clients_.end(), &client) == clients_.end()) {
        clients_.push_back(&client);
    }
}

void ImGuiOverlay::RemoveClient(IImGuiClient& client) {
    std::erase(clients_, &client);
    if (!clients_.empty()) return;
    // Nothing is left to type into or to hold a press.
    pointer_.reset();
    mouseDown_ = false;
    wheel_ = {};
    drawn_ = false;
    wantsText_ = false;
    HoldTextInput(false);
}

void ImGuiOverlay::EnsureContext() {
    if (context_ != nullptr) return;
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendRendererName = "bunker";
    const std::pair<ImGuiKey_, InputKey> keys[] = {
        {ImGuiKey_Backspace, InputKey::Backspace}, {ImGuiKey_Delete, InputKey::Delete},
        {ImGuiKey_Enter, InputKey::Return},        {ImGuiKey_Escape, InputKey::Escape},
        {ImGuiKey_LeftArrow, InputKey::Left},      {ImGuiKey_RightArrow, InputKey::Right},
        {ImGuiKey_Home, InputKey::Home},           {ImGuiKey_End, InputKey::End}};
    for (const auto& [imguiKey, key] : keys) io.KeyMap[imguiKey] = KeyIndex(key);
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 10.0f;
    style.FrameRounding = 6.0f;
    style.FramePadding = ImVec2(10.0f, 8.0f);
    style.ItemSpacing = ImVec2(8.0f, 8.0f);
    style.ScrollbarSize = 18.0f;
    style.GrabMinSize = 24.0f;

    std::error_code error;
    ImFont* font = nullptr;
    // The ranges must last until the atlas is built, below.
    ImVector<ImWchar> glyphs;
    if (std::filesystem::is_regular_file(settings_.font, error)) {
        ImFontGlyphRangesBuilder ranges;
        ranges.AddRanges(io.Fonts->GetGlyphRangesDefault());
        ranges.AddRanges(io.Fonts->GetGlyphRangesCyrillic());
        ranges.BuildRanges(&glyphs);
        font = io.Fonts->AddFontFromFileTTF(settings_.font.string().c_str(), settings_.fontPixels,
                                            nullptr, glyphs.Data);
    }
    if (font == nullptr) {
        Log::Warning(kTag + "Cannot read the font " + settings_.font.string() +
                     "; ImGui's own font has no Cyrillic letters");
        io.Fonts->AddFontDefault();
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Image atlas(
        width, height,
        std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(width) *
                                                       static_cast<std::size_t>(height) * 4));
    fontTexture_ = textures_ != nullptr ? textures_->CreateTexture(atlas) : TextureId{};
    io.Fonts->SetTexID(
        reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(fontTexture_.value)));
    io.Fonts->ClearInputData();
    io.Fonts->ClearTexData();
}

Vector2 ImGuiOverlay::ToPixels(Vector2 screenPoint) const {
    // Screen points count up from the bottom; the window's code put them at pixel centres.
    return {screenPoint.x - 0.5f, screenSize_.y - screenPoint.y - 0.5f};
}

bool ImGuiOverlay::AnyClientCovers(Vector2 pixel) const {
    return std::any_of(clients_.begin(), clients_.end(), [pixel](const IImGuiClient* client) {
        return client->Covers(pixel.x, pixel.y);
    });
}

bool ImGuiOverlay::Route(const InputEvent& event, std::vector<InputEvent>& forGame) {
    // The mouse is pointer 0: once it has hovered, its presses and moves are where it is.
    const bool pointerZero = event.pointerId == 0 && (event.kind == InputEventKind::PointerDown ||
                                                      event.kind == InputEventKind::PointerMove ||
                                                      event.kind == InputEventKind::PointerUp);
    if (pointerZero && hover_) hover_ = ToPixels(event.position);
    switch (event.kind) {
        case InputEventKind::Hover:
            hover_ = ToPixels(event.position);
            break;
        case InputEventKind::Wheel: {
            const Vector2 pixel = ToPixels(event.position);
            hover_ = pixel;
            if (!AnyClientCovers(pixel)) break;
            wheel_ += event.wheel;
            return true;
        }
        case InputEventKind::PointerDown: {
            const Vector2 pixel = ToPixels(event.position);
            if (pointer_ || !AnyClientCovers(pixel)) break;
            if (mouseChangedThisFrame_) return false;
            pointer_ = event.pointerId;
            mouse_ = pixel;
            mouseDown_ = true;
            mouseChangedThisFrame_ = true;
            return true;
        }
        case InputEventKind::PointerMove:
            if (pointer_ != event.pointerId) break;
            mouse_ = ToPixels(event.position);
            return true;
        case InputEventKind::PointerUp:
        case InputEventKind::PointerCancel:
            if (pointer_ != event.pointerId) break;
            if (mouseChangedThisFrame_) return false;
            // A cancelled press ends away from everything, so it clicks nothing.
            mouse_ = event.kind == InputEventKind::PointerUp ? ToPixels(event.position)
                                                             : Vector2{-FLT_MAX, -FLT_MAX};
            mouseDown_ = false;
            releasedThisFrame_ = true;
            mouseChangedThisFrame_ = true;
            pointer_.reset();
            return true;
        case InputEventKind::Text:
            if (!wantsText_) break;
            text_ += event.text;
            return true;
        case InputEventKind::Key: {
            if (IsShortcutKey(event.key)) {
                for (IImGuiClient* client : std::vector<IImGuiClient*>(clients_)) {
                    if (client->OnShortcutKey(event.key)) return true;
                }
                break;
            }
            if (!wantsText_ || !IsEditingKey(event.key)) break;
            const auto index = static_cast<std::size_t>(KeyIndex(event.key));
            bool& pressed = keys_.at(index);
            if (pressed || keysBefore_.at(index)) return false;
            pressed = true;
            return true;
        }
    }
    forGame.push_back(event);
    return true;
}

void ImGuiOverlay::TakeInput(InputQueue& queue) {
    if (clients_.empty() && held_.empty()) return;
    std::deque<InputEvent> incoming = std::move(held_);
    held_.clear();
    while (!queue.Empty()) {
        incoming.push_back(queue.Front());
        queue.Pop();
    }
    std::vector<InputEvent> forGame;
    bool waiting = false;
    for (InputEvent& event : incoming) {
        if (!waiting && clients_.empty()) {
            forGame.push_back(std::move(event));
            continue;
        }
        if (waiting || !Route(event, forGame)) {
            waiting = true;
            held_.push_back(std::move(event));
        }
    }
    for (InputEvent& event : forGame) queue.Push(std::move(event));
}

void ImGuiOverlay::Tick(double unscaledSeconds) {
    if (clients_.empty()) {
        drawn_ = false;
        return;
    }
    EnsureContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(screenSize_.x, screenSize_.y);
    io.DeltaTime = unscaledSeconds > 0.0 ? static_cast<float>(unscaledSeconds) : 1.0f / 60.0f;
    // A held pointer, or the one just released, is where ImGui sees the mouse; else where the
    // mouse hovers, when it does.
    io.MousePos = (mouseDown_ || releasedThisFrame_) ? ImVec2(mouse_.x, mouse_.y)
                  : hover_                           ? ImVec2(hover_->x, hover_->y)
                                                     : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = mouseDown_;
    io.MouseWheel = wheel_.y;
    io.MouseWheelH = wheel_.x;
    for (std::size_t key = 0; key < keys_.size(); ++key) io.KeysDown[key] = keys_[key];
    if (!text_.empty()) io.AddInputCharactersUTF8(text_.c_str());

    ImGui::NewFrame();
    for (IImGuiClient* client : std::vector<IImGuiClient*>(clients_)) {
        // A client's action may remove clients (the menu turned off from its own page).
        if (std::find(clients_.begin(), clients_.end(), client) == clients_.end()) continue;
        try {
            client->DrawImGui(*this, screenSize_.x, screenSize_.y);
        } catch (const std::exception& error) {
            // Close what the client left open, so the frame still ends whole.
            Log::Error(kTag + "A client's frame failed: " + error.what());
            ImGui::ErrorCheckEndFrameRecover(nullptr);
        }
    }
    ImGui::Render();
    drawn_ = !clients_.empty();

    keysBefore_ = keys_;
    keys_.fill(false);
    text_.clear();
    wheel_ = {};
    releasedThisFrame_ = false;
    mouseChangedThisFrame_ = false;
    wantsText_ = io.WantTextInput && !clients_.empty();
    HoldTextInput(wantsText_);
}

void ImGuiOverlay::HoldTextInput(bool wanted) {
    if (!input_ || wanted == heldTextInput_) return;
    if (wanted) {
        textInputBefore_ = input_->TextInputActive();
        input_->SetTextInputActive(true);
    } else {
        input_->SetTextInputActive(textInputBefore_);
    }
    heldTextInput_ = wanted;
}

void ImGuiOverlay::Draw(DrawList& list) {
    if (!drawn_ || context_ == nullptr || clients_.empty() || textures_ == nullptr) return;
    ImGui::SetCurrentContext(context_);
    const ImDrawData* data = ImGui::GetDrawData();
    if (data == nullptr || !data->Valid) return;
    Mesh mesh;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* commands = data->CmdLists[n];
        for (const ImDrawCmd& command : commands->CmdBuffer) {
            if (command.UserCallback != nullptr || command.ElemCount == 0) continue;
            const RectF clip{
                command.ClipRect.x - data->DisplayPos.x, command.ClipRect.y - data->DisplayPos.y,
                command.ClipRect.z - command.ClipRect.x, command.ClipRect.w - command.ClipRect.y};
            if (clip.IsEmpty()) continue;
            // Only the vertices this command uses, renumbered from 0.
            const ImDrawIdx* indices = commands->IdxBuffer.Data + command.IdxOffset;
            unsigned lowest = UINT32_MAX;
            unsigned highest = 0;
            for (unsigned i = 0; i < command.ElemCount; ++i) {
                const unsigned index = indices[i] + command.VtxOffset;
                lowest = std::min(lowest, index);
                highest = std::max(highest, index);
            }
            if (highest >= static_cast<unsigned>(commands->VtxBuffer.Size)) continue;
            mesh.Clear();
            mesh.texture = TextureId{
                static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(command.GetTexID()))};
            for (unsigned v = lowest; v <= highest; ++v) {
                mesh.vertices.push_back(ToVertex(commands->VtxBuffer[static_cast<int>(v)]));
            }
            for (unsigned i = 0; i < command.ElemCount; ++i) {
                mesh.indices.push_back(indices[i] + command.VtxOffset - lowest);
            }
            list.PushClipRect(clip);
            list.AddMesh(mesh);
            list.PopClip();
        }
    }
}

TextureId ImGuiOverlay::TextureOf(const Sprite& sprite) {
    return icons_ ? icons_->Get(sprite.image) : TextureId{};
}

}  // namespace Platform
