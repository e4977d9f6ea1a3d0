#pragma once

#include <memory>

#include "game/data/store/StoreConfig.h"
#include "game/economy/store/StoreManager.h"
#include "game/economy/store/StoreState.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::UI {

// One group of the store's cards inside a section: container is its part, shown or hidden as a
// whole, generalContainer the wider layout that holds it.
class BaseItemsContainer : public Platform::Component {
public:
    Platform::NodeRef container;
    Platform::NodeRef generalContainer;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    virtual Platform::Task<> Init() { co_return; }
    virtual void PostInit() {}

protected:
    bool IsInjected() const { return storeState_ != nullptr; }
    std::shared_ptr<Platform::IObjectResolver> Resolver() const { return resolver_.lock(); }
    Economy::StoreManager& GetStoreManager() const { return *storeManager_; }
    const Economy::StoreState& GetStoreState() const { return *storeState_; }
    const ZazeZode::Game::StoreConfig& GetStoreConfig() const { return *storeConfig_; }
    // Null outside a screen.
    ZazeZode::UI::ScreenDisposables* GetScreenDisposables() const {
        return screenDisposables_.get();
    }

private:
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::shared_ptr<Economy::StoreManager> storeManager_;
    std::shared_ptr<Economy::StoreState> storeState_;
    std::shared_ptr<const ZazeZode::Game::StoreConfig> storeConfig_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
};

}  // namespace Tarnwell::Game::UI
