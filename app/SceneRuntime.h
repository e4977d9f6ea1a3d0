#pragma once
// The program's object tree and its drawing: the asset catalogues of the content folder
// (sprites, prefab texts and prefabs by address), the fonts, the component classes prefabs may
// name, the scenes with the build list (the first scene loaded, the game's at index 1, the battle's
// at 2), the tweens and the 2D physics over them, the input with the canvases' pointer events, and
// the presenter that ticks and draws them (scripted input, then what the ImGui overlay takes of it,
// then pointer events before each frame's scene tick, tweens after it, physics after each fixed
// step's, the overlay over the drawn scenes). Its objects are registered in the root container, so
// start-up code and the game reach them by injection.

#include <filesystem>
#include <memory>
#include <optional>

#include "core/composition/Registry.h"
#include "core/modules/SceneInjectAdapter.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/ReadAhead.h"
#include "platform/canvas/DebugOverlay.h"
#include "platform/canvas/DeviceScreen.h"
#include "platform/canvas/ScenePresenter.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/debugsheet/ImGuiOverlay.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/render/ArtPaintingPool.h"
#include "platform/render/IRenderBackend.h"
#include "platform/text/FontLibrary.h"
#include "platform/tween/TweenManager.h"

namespace Bunker {

struct SceneRuntime {
    std::shared_ptr<Platform::AssetManager> assets;
    std::shared_ptr<Platform::FontLibrary> fonts;
    std::shared_ptr<Platform::ComponentRegistry> registry;
    std::shared_ptr<Platform::SceneManager> scenes;
    std::shared_ptr<Platform::TweenManager> tweens;
    std::shared_ptr<Platform::PhysicsWorld2D> physics;
    std::shared_ptr<Platform::Input> input;
    // The back end's size and the safe area the program was given.
    std::shared_ptr<Platform::DeviceScreen> screen;
    // Hit-tests with the presenter's renderer: used only while the presenter lives.
    std::shared_ptr<Platform::EventSystem> events;
    // Empty without a script.
    std::shared_ptr<Platform::ScriptedInput> script;
    // The framework's own objects (the screen system) in the persistent scene.
    Platform::Node* frameworkRoot = nullptr;
    // Collider outlines and other debug shapes over the world; off until a debug tool turns
    // it on.
    std::shared_ptr<Platform::DebugOverlay> overlay;
    // Dear ImGui over everything (the debug menu): input before the game's, drawing after the
    // scenes'. Holds the back end's textures like the presenter.
    std::shared_ptr<Platform::ImGuiOverlay> imgui;
    // Draws with the back end's textures: owned by what dies before the back end.
    std::shared_ptr<Platform::ScenePresenter> presenter;
    // The back end as the store of the textures the scenes make (render textures), which lets
    // go of the back end when the presenter goes: what it made then goes with the back end.
    std::shared_ptr<Platform::ITextureStore> textures;
    // Whether the sprite loader paints art on the workers (start-up turns it on behind the
    // loader).
    std::shared_ptr<Platform::ArtPaintingPool> artPainting;

    std::shared_ptr<ZazeZode::Core::SceneInjectAdapter> InjectAdapter() const;
};

// Every component class a prefab of the program may name: the platform's, then the
// registered ones.
void RegisterProgramComponents(const ZazeZode::Core::Registry& program,
                               Platform::ComponentRegistry& registry);

// The content folder whose every file is an asset by its path (catalogue.json files add types,
// aliases and GUIDs): its folder, read where the runtime needs its catalogue, or that catalogue
// read ahead (ReadAhead), taken once the rest of the tree that does not need it is built.
class SceneContent {
public:
    // Implicit: where a folder is given, its content is meant.
    SceneContent(const std::filesystem::path& contentDir);
    // Read on a thread of its own from this call: a start begins with it, so that the content
    // is listed while the surface opens and the program registers.
    static SceneContent ReadAhead(const std::filesystem::path& contentDir);

    Platform::AssetCatalogue Take();

private:
    SceneContent() = default;
    std::filesystem::path folder_;
    std::optional<Platform::ReadAhead<Platform::AssetCatalogue>> ahead_;
};

// The object tree over the content. Headless runs pre-scale images, which the
// software renderer draws several times faster. input is the one the window's event source
// fills (a new one when empty); a script is played into it from the first frame. Generated art
// drawn in full is kept in artCache, when given, and read back at later starts. The screen is
// the back end's, safe where safeArea says (in pixels, y up; empty: all of it).
SceneRuntime MakeSceneRuntime(SceneContent content, Platform::IRenderBackend& backend,
                              bool headless, const ZazeZode::Core::Registry& program,
                              std::shared_ptr<Platform::Input> input = nullptr,
                              std::optional<Platform::InputScript> script = std::nullopt,
                              const std::filesystem::path& artCache = {},
                              Platform::Rect safeArea = {});

}  // namespace Bunker
