#include "platform/engine/Scene.h"

#include "platform/di/Container.h"
#include "platform/engine/SceneManager.h"

namespace Platform {

Scene::Scene(CreateKey, SceneManager& manager, std::string name, int buildIndex)
    : manager_(&manager), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

IObjectResolver* Scene::Resolver() const {
    if (scope_) return scope_.get();
    return manager_->RootResolver();
}

}  // namespace Platform
