#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/async/Delay.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/ILayoutController.h"
#include "platform/engine/ISceneInstaller.h"
#include "platform/engine/NodeCloner.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/TreeVersion.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string tag = LogTag("SceneManager");

void CollectNode(Node& node, std::vector<std::shared_ptr<Component>>& out) {
    if (!node.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (component.IsActiveAndEnabled()) out.push_back(component.shared_from_this());
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectNode(node.Child(i), out);
}

void LayOutNode(Node& node) {
    if (!node.ActiveInHierarchy()) return;
    std::shared_ptr<Node> keep = node.shared_from_this();
    if (RectTransform* rect = node.GetRectTransform(); rect != nullptr && rect->IsLayoutDirty()) {
        std::vector<std::shared_ptr<Component>> components;
        for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
            components.push_back(node.ComponentAt(i).shared_from_this());
        }
        for (const std::shared_ptr<Component>& component : components) {
            auto* controller = ComponentCast<ILayoutController>(component.get());
            if (controller != nullptr && component->IsActiveAndEnabled()) {
                controller->SetLayout(*rect);
            }
        }
        rect->ClearLayoutDirty();
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) LayOutNode(node.Child(i));
}

}  // namespace

SceneManager::SceneManager() {
    persistent_ = &AddScene("DontDestroyOnLoad", -1);
}

SceneManager::~SceneManager() {
    running_.reset();
    while (scenes_.size() > 1) UnloadScene(*scenes_.back());
    Teardown(*persistent_);
    scenes_.clear();
}

void SceneManager::AddBuildScene(SceneDefinition definition) {
    buildScenes_.push_back(std::move(definition));
}

void SceneManager::PrepareBuildScene(int buildIndex) {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildScenes_.size()) return;
    SceneDefinition& definition = buildScenes_[static_cast<std::size_t>(buildIndex)];
    if (definition.prefab || !definition.read) return;
    std::function<std::shared_ptr<const Prefab>()> read = std::move(definition.read);
    definition.read = nullptr;
    definition.prefab = read();
}

void SceneManager::SetRootResolver(std::shared_ptr<IObjectResolver> resolver) {
    rootResolver_ = std::move(resolver);
}

Scene& SceneManager::AddScene(std::string name, int buildIndex) {
    scenes_.push_back(
        std::make_unique<Scene>(Scene::CreateKey{}, *this, std::move(name), buildIndex));
    TreeVersion::Bump();
    return *scenes_.back();
}

Scene& SceneManager::CreateScene(std::string name) {
    Scene& scene = AddScene(std::move(name), -1);
    if (active_ == nullptr) active_ = &scene;
    return scene;
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    PrepareBuildScene(buildIndex);
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildScenes_.size() ||
        !buildScenes_[static_cast<std::size_t>(buildIndex)].prefab) {
        Log::Error(tag + "Scene with build index " + std::to_string(buildIndex) +
                   " is not in the build list");
        return nullptr;
    }
    const SceneDefinition& definition = buildScenes_[static_cast<std::size_t>(buildIndex)];
    if (mode == LoadSceneMode::Single) {
        while (scenes_.size() > 1) UnloadScene(*scenes_.back());
    }
    Scene& scene = AddScene(definition.name, buildIndex);

    // One copy of the whole scene, so references between its roots are moved together.
    std::shared_ptr<Node> holder = CloneDetached(definition.prefab->Root());
    if (rootResolver_) {
        std::vector<ISceneInstaller*> installers =
            holder->GetComponentsInChildren<ISceneInstaller>(true);
        scene.scope_ = rootResolver_->CreateScope([&installers](ContainerBuilder& builder) {
            for (ISceneInstaller* installer : installers) installer->Configure(builder);
        });
        InjectHierarchy(*holder, *scene.scope_);
    }
    if (mode == LoadSceneMode::Single || active_ == nullptr) active_ = &scene;

    std::vector<std::shared_ptr<Node>> roots = holder->children_;
    holder->children_.clear();
    for (const std::shared_ptr<Node>& root : roots) {
        root->parent_ = nullptr;
        NodeCloner::AttachQuietly(*root, nullptr, &scene);
    }
    // A root's Awake may unload the scene; the scene object stays until the next tick.
    for (const std::shared_ptr<Node>& root : roots) {
        if (!root->IsDestroyed() && scene.loaded_) NodeCloner::Wake(*root);
    }
    if (!scene.loaded_) return nullptr;
    // A copy: handlers may add or remove handlers, or load scenes themselves.
    const auto handlers = sceneLoaded_->handlers;
    for (const auto& [id, handler] : handlers) {
        if (!scene.loaded_) break;
        handler(scene, mode);
    }
    return scene.loaded_ ? &scene : nullptr;
}

std::function<void()> SceneManager::AddSceneLoadedHandler(SceneLoadedHandler handler) {
    const std::uint64_t id = sceneLoaded_->nextId++;
    sceneLoaded_->handlers.emplace_back(id, std::move(handler));
    return [weak = std::weak_ptr<LoadedHandlers>(sceneLoaded_), id] {
        if (std::shared_ptr<LoadedHandlers> list = weak.lock()) {
            std::erase_if(list->handlers, [id](const auto& entry) { return entry.first == id; });
        }
    };
}

Task<Scene*> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    co_await NextFrame();
    co_return LoadScene(buildIndex, mode);
}

void SceneManager::Teardown(Scene& scene) {
    scene.loaded_ = false;
    // The kept list would hold the scene's components past their nodes.
    running_.reset();
    std::vector<std::shared_ptr<Node>> roots = scene.roots_;
    for (const std::shared_ptr<Node>& root : roots) Destroy(*root);
    scene.roots_.clear();
    TreeVersion::Bump();
    if (scene.scope_) {
        scene.scope_->Dispose();
        scene.scope_.reset();
    }
}

void SceneManager::UnloadScene(Scene& scene) {
    if (&scene == persistent_) {
        Log::Error(tag + "The persistent scene is never unloaded");
        return;
    }
    if (!scene.loaded_) return;
    Teardown(scene);
    if (active_ == &scene) active_ = nullptr;
    auto found =
        std::find_if(scenes_.begin(), scenes_.end(),
                     [&scene](const std::unique_ptr<Scene>& item) { return item.get() == &scene; });
    if (found != scenes_.end()) {
        unloaded_.push_back(std::move(*found));
        scenes_.erase(found);
        TreeVersion::Bump();
    }
    if (active_ == nullptr && scenes_.size() > 1) active_ = scenes_.back().get();
}

void SceneManager::SetActiveScene(Scene& scene) {
    active_ = &scene;
}

void SceneManager::DontDestroyOnLoad(Node& node) {
    if (node.IsDestroyed()) return;
    node.Root().MoveToScene(*persistent_);
}

Scene* SceneManager::FindSceneByBuildIndex(int buildIndex) const {
    for (const std::unique_ptr<Scene>& scene : scenes_) {
        if (scene->BuildIndex() == buildIndex) return scene.get();
    }
    return nullptr;
}

Node& SceneManager::Instantiate(const Node& original, InstantiateParams params) {
    if (params.parent == nullptr && params.scene == nullptr) {
        params.scene = active_ != nullptr ? active_ : persistent_;
    }
    if (params.resolver == nullptr) {
        Scene* scene = params.parent != nullptr ? params.parent->GetScene() : params.scene;
        params.resolver = scene != nullptr ? scene->Resolver() : rootResolver_.get();
    }
    return Platform::Instantiate(original, params);
}

void SceneManager::SortPhases(TickLists& lists) {
    lists.update.clear();
    lists.lateUpdate.clear();
    lists.fixedUpdate.clear();
    for (const std::shared_ptr<Component>& component : lists.running) {
        if (!component->IsIdle(Component::IdleUpdate)) lists.update.push_back(component.get());
        if (!component->IsIdle(Component::IdleLateUpdate)) {
            lists.lateUpdate.push_back(component.get());
        }
        if (!component->IsIdle(Component::IdleFixedUpdate)) {
            lists.fixedUpdate.push_back(component.get());
        }
    }
}

std::shared_ptr<const SceneManager::TickLists> SceneManager::Running() {
    const std::uint64_t version = TreeVersion::Current();
    const std::uint64_t marks = Component::IdleMarks();
    if (running_ && runningVersion_ == version && runningIdleMarks_ == marks) return running_;
    const bool sameTree = running_ && runningVersion_ == version;
    // Refilled in place unless a caller still walks the last one.
    if (!running_ || running_.use_count() > 1) {
        auto lists = std::make_shared<TickLists>();
        if (sameTree) lists->running = running_->running;
        running_ = std::move(lists);
    }
    if (!sameTree) {
        std::vector<std::shared_ptr<Component>>& list = running_->running;
        list.clear();
        for (std::size_t s = 0; s < scenes_.size(); ++s) {
            Scene& scene = *scenes_[s];
            for (std::size_t i = 0; i < scene.roots_.size(); ++i) {
                CollectNode(*scene.roots_[i], list);
            }
        }
    }
    SortPhases(*running_);
    runningVersion_ = version;
    runningIdleMarks_ = marks;
    return running_;
}

// What ran at the start of a phase runs in it; what starts running during it waits for the
// next. Start never runs during updates, so whether a component has started reads the same
// at any point of a phase.
void SceneManager::Tick(const FrameTime& time) {
    unloaded_.clear();
    std::shared_ptr<const TickLists> lists = Running();
    // Whatever starts running moves the version, so an unchanged tree has none to start.
    if (startsAsked_ != runningVersion_) {
        startsAsked_ = runningVersion_;
        // Asked inline: all but the newest have started, and the call would only say so.
        for (const std::shared_ptr<Component>& component : lists->running) {
            if (!component->IsStarted()) component->RunStart();
        }
        lists = Running();
    }
    for (Component* component : lists->update) {
        if (component->IsStarted() && component->IsActiveAndEnabled()) component->Update(time);
    }
    for (Component* component : lists->lateUpdate) {
        if (component->IsStarted() && component->IsActiveAndEnabled()) component->LateUpdate(time);
    }
    lists.reset();
    RunLayout();
}

void SceneManager::FixedTick(double stepSeconds) {
    const std::shared_ptr<const TickLists> lists = Running();
    for (Component* component : lists->fixedUpdate) {
        if (component->IsStarted() && component->IsActiveAndEnabled()) {
            component->FixedUpdate(stepSeconds);
        }
    }
}

void SceneManager::RunLayout() {
    // Nothing marked and nothing come into the walk since the last one: it would find nothing.
    const std::pair<std::uint64_t, std::uint64_t> stamp{TreeVersion::Current(),
                                                        RectTransform::LayoutMarks()};
    if (stamp == laidOut_) return;
    laidOut_ = stamp;
    for (std::size_t s = 0; s < scenes_.size(); ++s) {
        Scene& scene = *scenes_[s];
        for (std::size_t i = 0; i < scene.roots_.size(); ++i) LayOutNode(*scene.roots_[i]);
    }
}

}  // namespace Platform
