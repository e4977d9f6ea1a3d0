#pragma once
// The scenes of one application and the per-tick calls of their components. Not a global:
// the application makes one, registers it in its container and ticks it from its frame.
//
// Scenes come from the build list by index, each a prefab whose root's children become the
// scene's roots. Loading Single unloads every other scene first (the persistent scene of
// nodes marked DontDestroyOnLoad stays); Additive adds one. Loading builds the scene's child
// scope of the root resolver from its ISceneInstaller components, injects every component
// of the scene from it, and only then places the roots, which wakes them.
//
// Once a scene from the build list is loaded and its roots woken, the scene-loaded handlers
// run in the order they were added (one added or removed meanwhile counts from the next load).
//
// Tick, in order: Start of every component enabled since the last tick (hierarchy order,
// scenes in load order); Update of every running component; LateUpdate of the same; the
// layout pass over layout-dirty rect transforms. Components added during a tick start in the
// next one; components disabled or destroyed during it are skipped from then on.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Scene.h"

namespace Platform {

class IObjectResolver;
class Prefab;

enum class LoadSceneMode { Single, Additive };

struct SceneDefinition {
    std::string name;
    std::shared_ptr<const Prefab> prefab;
    // Without a prefab: reads it at the scene's first load (or PrepareBuildScene), once; null
    // leaves the scene without one.
    std::function<std::shared_ptr<const Prefab>()> read;
};

class SceneManager {
public:
    using SceneLoadedHandler = std::function<void(Scene& scene, LoadSceneMode mode)>;

    SceneManager();
    // Unloads every scene, persistent one last, with the usual disable and destroy calls.
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The build list: a scene's build index is its position here.
    void AddBuildScene(SceneDefinition definition);
    std::size_t BuildSceneCount() const { return buildScenes_.size(); }
    // Reads the prefab of a build scene given by its reader now rather than at its load.
    void PrepareBuildScene(int buildIndex);

    // The parent of every scene scope from now on; none makes scenes uninjected.
    void SetRootResolver(std::shared_ptr<IObjectResolver> resolver);
    IObjectResolver* RootResolver() const { return rootResolver_.get(); }

    // Null (logged) for an index outside the build list.
    Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the next frame of the current main loop; ends with the scene (or null).
    Task<Scene*> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // The returned function removes the handler; it does nothing once the manager is gone.
    std::function<void()> AddSceneLoadedHandler(SceneLoadedHandler handler);

    // An empty scene, added to the loaded ones.
    Scene& CreateScene(std::string name);
    // Destroys the scene's roots and disposes its scope. The persistent scene stays.
    void UnloadScene(Scene& scene);

    // Where parentless instances go: the last scene loaded Single (or the first loaded).
    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene& scene);
    // The scene of survivors; it is never unloaded by a load.
    Scene& PersistentScene() const { return *persistent_; }
    // Moves the node's root into the persistent scene.
    void DontDestroyOnLoad(Node& node);

    // Loaded scenes in load order, the persistent scene first.
    std::size_t SceneCount() const { return scenes_.size(); }
    Scene& SceneAt(std::size_t index) const { return *scenes_.at(index); }
    Scene* FindSceneByBuildIndex(int buildIndex) const;

    // The first component of type T over every loaded scene.
    template <class T>
    T* FindFirstOfType(bool includeInactive = false) const {
        for (const std::unique_ptr<Scene>& scene : scenes_) {
            if (T* found = scene->FindFirstOfType<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    // Instantiate with the active scene when params has neither parent nor scene, and the
    // scene's resolver when params has none.
    Node& Instantiate(const Node& original, InstantiateParams params = {});

    void Tick(const FrameTime& time);
    void FixedTick(double stepSeconds);
    // The layout pass alone, for code that needs rectangles up to date at once.
    void RunLayout();

private:
    Scene& AddScene(std::string name, int buildIndex);
    // The running components of every loaded scene in hierarchy order, and those of them each
    // per-tick phase calls (all but the ones found idle in it); walked again only when the
    // tree changed. Lists handed out stay as they were while their holder walks them.
    struct TickLists {
        std::vector<std::shared_ptr<Component>> running;
        // Held by running.
        std::vector<Component*> update;
        std::vector<Component*> lateUpdate;
        std::vector<Component*> fixedUpdate;
    };
    std::shared_ptr<const TickLists> Running();
    // The phases' lists from running, leaving out those found idle.
    static void SortPhases(TickLists& lists);
    void Teardown(Scene& scene);

    std::vector<SceneDefinition> buildScenes_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    // Unloaded scenes outlive the call that unloaded them until the next tick.
    std::vector<std::unique_ptr<Scene>> unloaded_;
    Scene* persistent_ = nullptr;
    Scene* active_ = nullptr;
    std::shared_ptr<IObjectResolver> rootResolver_;
    struct LoadedHandlers {
        std::uint64_t nextId = 0;
        std::vector<std::pair<std::uint64_t, SceneLoadedHandler>> handlers;
    };
    std::shared_ptr<LoadedHandlers> sceneLoaded_ = std::make_shared<LoadedHandlers>();
    std::shared_ptr<TickLists> running_;
    std::uint64_t runningVersion_ = 0;
    std::uint64_t runningIdleMarks_ = 0;
    // The tree's version when Start was last asked of every running component: until it
    // moves, every one of them has started.
    std::uint64_t startsAsked_ = 0;
    // The tree's version and the layout marks when the layout last walked it.
    std::pair<std::uint64_t, std::uint64_t> laidOut_{0, 0};
};

}  // namespace Platform
