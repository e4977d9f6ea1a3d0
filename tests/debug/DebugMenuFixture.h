/*
 * Builds a small working debug menu from the module's own classes and test doubles, so a test can
 * switch it and look at the result. A test calls Compose to register the module and restore its
 * state, then StartManagers to run the manager's Init. After that, Menu and Sheet reach the live
 * menu through the controller under framework_. Decompose takes one composition down so the same
 * test can make another, while the scenes, log, module config and save counter carry over.
 */
#pragma once
// The debug module over a scene world, as the program composes it: the module's controller
// under a framework object of the persistent scene, a menu template of a sheet, a scope, a
// pages initializer and a small root page, and a save manager that counts saves.

#include <memory>
#include <string>

#include "core/contracts/save/ISaveManager.h"
#include "debug/module/DebugController.h"
#include "debug/module/DebugLifetimeScope.h"
#include "debug/module/DebugModuleConfig.h"
#include "debug/module/DebugState.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/BaseMainPage.h"
#include "debug/sheet/PagesInitializer.h"
#include "platform/debugsheet/DebugSheet.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"

namespace DebugTests {

class CountingSaveManager final : public ZazeZode::Core::ISaveManager {
public:
    int saves = 0;
    bool IsFirstLaunch() const override { return false; }
    void Save() override { ++saves; }
    // Both ways to save add to one counter, so a test need not know which of them the module
    // calls.
    Platform::Task<> SaveAsync() override {
        ++saves;
        co_return;
    }
};

// A page the root page links to; it records the resolver it was given.
class LeafPage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Leaf";
    // Static because the menu makes the page, so no object exists yet when a test starts to count.
    // The value lasts across tests, so set it to 0 first.
    static inline int injections = 0;

    std::string Title() const override { return TitleString; }
    void Inject(Platform::IObjectResolver& resolver) override {
        BaseDebugPage::Inject(resolver);
        ++injections;
        saveManager = resolver.ResolveOptional<ZazeZode::Core::ISaveManager>();
    }
    Platform::Task<> Initialize() override {
        // The pointer is read on the press, not here, so Inject must have run before the button is
        // used.
        AddActionButton("Save", [this] { saveManager->Save(); });
        co_return;
    }

    std::shared_ptr<ZazeZode::Core::ISaveManager> saveManager;
};

class RootPage final : public ZazeZode::Modules::Debug::BaseMainPage {
    BUNKER_TYPE("DebugTests", RootPage, "DebugTests")

public:
    // Counted per component, unlike LeafPage::injections, so the root page of a new menu starts
    // again at 0.
    int builds = 0;

protected:
    Platform::Task<> Init() override {
        ++builds;
        // Cleared first, so a second run would still leave one link rather than two.
        InitialPage()->ClearCells();
        // Named: g++ 12 mishandles temporaries in a co_await operand.
        Platform::Task<int> link = AddPage<LeafPage>(LeafPage::TitleString);
        co_await std::move(link);
    }
};

class DebugMenuTest : public TestSupport::LoopTest {
protected:
    DebugMenuTest() {
        // The persistent scene keeps the controller's parent across scene loads.
        framework_->MoveToScene(scenes_.PersistentScene());
        std::shared_ptr<Platform::Node> menu = Platform::Node::Create("Menu");
        menu->AddComponent<ZazeZode::Modules::Debug::DebugLifetimeScope>();
        menu->AddComponent<Platform::DebugSheet>();
        auto& initializer = menu->AddComponent<ZazeZode::Modules::Debug::PagesInitializer>();
        // The reference is set before FromNode below makes the template from this node.
        initializer.mainPage = Platform::ComponentRef<ZazeZode::Modules::Debug::BaseMainPage>(
            &menu->AddComponent<RootPage>());
        module_->debugController = Platform::Prefab::FromNode(*menu, "menu");
        module_->BehaviourNode = framework_.get();
    }
    ~DebugMenuTest() override {
        // Null if the test never composed or has already called Decompose.
        if (container_) container_->Dispose();
    }

    // Builds the container; saved is the flag a restored save holds.
    void Compose(bool enabledByDefault, bool saved = false) {
        module_->isEnabled = enabledByDefault;
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(saves_).As<ZazeZode::Core::ISaveManager>();
        module_->Register(builder, nullptr);
        container_ = builder.Build();
        // Set before Init can create a menu, whose scope is expected to serve services from this
        // container.
        scenes_.SetRootResolver(container_);
        state_ = container_->Resolve<ZazeZode::Modules::Debug::DebugState>();
        if (saved) {
            state_->Deserialize(R"({"IsEnabled": true})");
            // Clears the changed mark, so one seen after Init comes from the manager and not from
            // this restore.
            state_->SetChanged(false);
        }
    }
    // Ends a composition: the menu off, the container gone, the controller object removed.
    void Decompose() {
        // The manager comes out of the container, so the menu is switched off before Dispose.
        container_->Resolve<ZazeZode::Core::IDebugManager>()->SetDebugState(false);
        container_->Dispose();
        container_.reset();
        // Takes child 0 each time, so the loop ends only because Destroy lowers the child count at
        // once.
        while (framework_->ChildCount() > 0) {
            Platform::Node& child = framework_->Child(0);
            Platform::Destroy(child);
        }
        Frame();
    }
    void StartManagers() {
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> init =
            container_->Resolve<ZazeZode::Core::IDebugManager>()->Init();
        // Init has to finish without a frame passing. A failed ASSERT leaves only this helper, and
        // the calling test goes on.
        ASSERT_TRUE(init.IsCompletedSuccessfully());
        EXPECT_TRUE(init.Result().Success());
    }

    // Looks at the roots of the persistent scene by name, since the menu is a root there and not a
    // child of framework_. Nodes already marked destroyed are skipped.
    int MenuCount() const {
        int count = 0;
        for (std::size_t i = 0; i < scenes_.PersistentScene().RootCount(); ++i) {
            const Platform::Node& root = scenes_.PersistentScene().Root(i);
            if (root.Name() == ZazeZode::Modules::Debug::DebugController::MenuName &&
                !root.IsDestroyed()) {
                ++count;
            }
        }
        return count;
    }
    // Needs a controller under framework_, so call it between StartManagers and Decompose.
    Platform::Node* Menu() const {
        return framework_->GetComponentInChildren<ZazeZode::Modules::Debug::DebugController>()
            ->DebugBehaviour();
    }
    // Null while there is no menu. The pointer belongs to the current menu, so fetch it again
    // after a switch.
    Platform::DebugSheet* Sheet() const {
        Platform::Node* menu = Menu();
        return menu ? menu->GetComponent<Platform::DebugSheet>() : nullptr;
    }

    // Members are destroyed in reverse order. The log therefore outlives all the others, and
    // framework_ outlives module_, which holds a raw pointer to it.
    Platform::LogCapture log_;
    Platform::SceneManager scenes_;
    std::shared_ptr<Platform::Node> framework_ = Platform::Node::Create("[Framework]");
    std::shared_ptr<ZazeZode::Modules::Debug::DebugModuleConfig> module_ =
        std::make_shared<ZazeZode::Modules::Debug::DebugModuleConfig>();
    std::shared_ptr<CountingSaveManager> saves_ = std::make_shared<CountingSaveManager>();
    std::shared_ptr<Platform::Container> container_;
    std::shared_ptr<ZazeZode::Modules::Debug::DebugState> state_;
};

}  // namespace DebugTests
