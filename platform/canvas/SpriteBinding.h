#pragma once
// The sprite of a component: an asset reference (its serialized field) loaded on demand
// through an asset manager, or a sprite set in code, which wins until the reference is set
// again. Owns its load and releases it when the reference changes or on Release.

#include <memory>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

namespace Platform {

class AssetManager;

class SpriteBinding {
public:
    // The field itself, for VisitFields; change it through SetReference once loaded.
    AssetReference& Reference() { return reference_; }
    const AssetReference& Reference() const { return reference_; }
    void SetReference(AssetReference reference, AssetManager* assets);

    // Starts the load once, when there is a reference, a manager and no sprite set in code.
    void EnsureLoading(AssetManager* assets);
    // The sprite set in code, else the loaded one; null while loading or after a failure.
    const std::shared_ptr<const Sprite>& Get() const;
    void Set(std::shared_ptr<const Sprite> sprite);
    void Release();
    // The texture of the picture of Get() in the cache, asked of every drawn sprite each
    // frame: kept while the picture stays the same.
    TextureId TextureIn(TextureCache& cache) const;

private:
    AssetReference reference_;
    AssetHandle<Sprite> handle_;
    bool loadStarted_ = false;
    // The handle's result once it has one: a finished load keeps it until released.
    mutable std::shared_ptr<const Sprite> loaded_;
    std::shared_ptr<const Sprite> assigned_;
    bool useAssigned_ = false;
    mutable TextureCache::Ticket texture_;
};

}  // namespace Platform
