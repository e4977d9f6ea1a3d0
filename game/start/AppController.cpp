#include "game/start/AppController.h"

#include <stdexcept>
#include <utility>

#include "game/board/model/merge/MergeManager.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/data/fields/FieldsConfig.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/ui/mainscreen/FeatMilestoneViewUtils.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/async/RunOnThreadPool.h"
#include "platform/async/WaitUntil.h"
#include "platform/engine/CodePages.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/ArtPaintingPool.h"

namespace Tarnwell {

namespace {

using ZazeZode::Game::ScreenKeys;

}  // namespace

AppController::AppController(std::shared_ptr<ZazeZode::Core::CoreLifetimeScope> injector)
    : ZazeZode::Views::App::AppController(std::move(injector)) {}

AppController::~AppController() {
    if (const std::shared_ptr<Platform::Container>& container = Container()) container->Dispose();
}

const std::vector<std::string>& AppController::WarmedTemplates() {
    static const std::vector<std::string> templates = {"prefabs/scenes/Game",
                                                       "prefabs/screens/MainScreen"};
    return templates;
}

Platform::Task<> AppController::PreInit() {
    loadingStep_.SetValue(LoadingStep::CoreInjections);
    Platform::Task<> framework = ZazeZode::Views::App::AppController::PreInit();
    co_await framework;
    if (screenSystem_) {
        Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> loader =
            screenSystem_->ShowScreen(ScreenKeys::LoadingOrder::GameLoader, true);
        co_await loader;
    }
}

void AppController::StartNamingTemplateSprites() {
    const std::shared_ptr<Platform::Container>& container = Container();
    std::shared_ptr<Platform::AssetManager> assets =
        container ? container->ResolveOptional<Platform::AssetManager>() : nullptr;
    if (!assets || !container->ResolveOptional<Platform::ArtPaintingPool>()) return;
    // Reading templates holds little; what they name is painted only once the board is set up.
    templateSprites_.emplace(Platform::RunOnThreadPool([catalogue = assets->SharedCatalogue()] {
        PrefabArtWarmUp::NamedSprites named;
        PrefabArtWarmUp::AddSpritesNamedBy(*catalogue, WarmedTemplates(), named);
        return named;
    }));
}

void AppController::StartArtWarmUp() {
    const std::shared_ptr<Platform::Container>& container = Container();
    std::shared_ptr<Platform::AssetManager> assets =
        container ? container->ResolveOptional<Platform::AssetManager>() : nullptr;
    painting_ =
        container && assets ? container->ResolveOptional<Platform::ArtPaintingPool>() : nullptr;
    if (painting_) {
        if (!templateSprites_) StartNamingTemplateSprites();
        std::vector<std::string> named;
        auto slots = container->ResolveOptional<Game::Board::ISlotsManager>();
        auto items = container->ResolveOptional<Game::Board::IItemStorageService>();
        if (slots && items) {
            auto merges = container->ResolveOptional<Game::Board::MergeManager>();
            PrefabArtWarmUp::NextGrade next;
            if (merges) {
                next = [&merges](const ZazeZode::Game::MergeItemData* data) {
                    return merges->GetNextItemGrade(data);
                };
            }
            const std::vector<std::string> board = PrefabArtWarmUp::BoardArt(*slots, *items, next);
            named.insert(named.end(), board.begin(), board.end());
        }
        auto progression = container->ResolveOptional<Game::Board::ProgressionManager>();
        auto levels =
            progression ? container->ResolveOptional<ZazeZode::Game::ProgressionConfig>() : nullptr;
        const std::vector<std::string> configured = PrefabArtWarmUp::ConfigArt(
            levels.get(), progression ? progression->Level() : 0,
            container->ResolveOptional<Game::Data::Battle::UnitsConfig>().get(),
            container->ResolveOptional<ZazeZode::Game::EnergyConfig>().get());
        named.insert(named.end(), configured.begin(), configured.end());
        // The pictures of the quests the main screen lists.
        auto feats = container->ResolveOptional<Game::Economy::FeatsMilestoneManager>();
        auto featViews = container->ResolveOptional<Game::UI::Feats::FeatMilestoneViewUtils>();
        if (feats && featViews) {
            for (const Game::Economy::FeatMilestoneSaveData& feat : feats->Feats()) {
                const ZazeZode::Game::FeatMilestoneData* data = feats->GetData(feat);
                const std::optional<Platform::AssetReference> picture =
                    featViews->GetView(data != nullptr ? data->MilestoneFeatData.get() : nullptr);
                if (picture && picture->IsSet()) named.push_back(picture->Key());
            }
        }
        // The field's template, whose slots' art the board shows first.
        auto field = container->ResolveOptional<Game::Board::SlotsManager>();
        auto fields = container->ResolveOptional<ZazeZode::Game::FieldsConfig>();
        if (const ZazeZode::Game::FieldData* row =
                field && fields ? fields->Find(field->FieldId()) : nullptr;
            row != nullptr && row->Asset.IsSet()) {
            named.push_back(row->Asset.Key());
        }
        warmUp_ = std::make_shared<ArtWarmUp>();
        TemplateSprites templates = std::move(*templateSprites_);
        templateSprites_.reset();
        Platform::Forget(WarmUpArt(warmUp_, std::move(assets), painting_,
                                   container->ResolveOptional<Platform::SceneManager>(),
                                   std::move(templates), std::move(named)));
    }
}

Platform::Task<> AppController::WarmUpArt(std::shared_ptr<ArtWarmUp> warmUp,
                                          std::shared_ptr<Platform::AssetManager> assets,
                                          std::shared_ptr<Platform::ArtPaintingPool> painting,
                                          std::weak_ptr<Platform::SceneManager> scenes,
                                          TemplateSprites templates,
                                          std::vector<std::string> named) {
    struct Issued {
        ArtWarmUp& state;
        ~Issued() { state.issued = true; }
    } issued{*warmUp};
    PrefabArtWarmUp::NamedSprites fromTemplates = co_await std::move(templates);
    // The board's templates are read on a worker too, from the catalogue the manager shares.
    auto read = [catalogue = assets->SharedCatalogue(), named = std::move(named),
                 sprites = std::move(fromTemplates)]() mutable {
        PrefabArtWarmUp::AddSpritesNamedBy(*catalogue, named, sprites);
        return std::move(sprites.sprites);
    };
    Platform::Task<std::vector<std::string>> reading = Platform::RunOnThreadPool(std::move(read));
    const std::vector<std::string> sprites = co_await std::move(reading);
    warmUp->sprites.Start(*assets, *painting, sprites);
    // This thread would only wait for the painting: it reads the main screen's template now,
    // and the game scene's.
    warmUp->sprites.ReadAhead(*assets, {MainScreenTemplate});
    if (std::shared_ptr<Platform::SceneManager> game = scenes.lock()) {
        game->PrepareBuildScene(GameSceneBuildIndex);
    }
}

Platform::Task<> AppController::Init() {
    loadingStep_.SetValue(LoadingStep::CoreManagers);
    if (screenSystem_) StartNamingTemplateSprites();
    Platform::Task<> framework = ZazeZode::Views::App::AppController::Init();
    co_await framework;
    loadingStep_.SetValue(LoadingStep::CoreControllers);
}

Platform::Task<> AppController::LaunchGame() {
    loadingStep_.SetValue(LoadingStep::GameScene);
    // Reading the configs and setting the managers up are over: their code leaves the resident
    // set before the art and the scene come in (off this thread: it reads the process's maps).
    Platform::Forget(Platform::RunOnThreadPool(&Platform::UnmapCodePages));
    const std::shared_ptr<Platform::Container>& container = Container();
    std::shared_ptr<Platform::SceneManager> scenes =
        container ? container->ResolveOptional<Platform::SceneManager>() : nullptr;
    if (!scenes) throw std::runtime_error("[AppController] no scenes to load the game scene into");
    // The workers paint the art of the game scene, the main screen and the board's items
    // behind the loader once the configs are read and their documents gone (painting beside
    // the parse would stack both at the heap's peak) and the managers have set the board up.
    if (screenSystem_) StartArtWarmUp();
    // The art painted ahead is back before anything that shows it is built, so what is built
    // finds it loaded as if it had been painted in place.
    if (painting_ && warmUp_) {
        Platform::Task<bool> painted =
            Platform::WaitUntil([this] { return warmUp_->issued && painting_->Idle(); });
        co_await painted;
    }
    // The game scene's scope, and every later scene's, is a child of the root container.
    if (!scenes->RootResolver()) scenes->SetRootResolver(container);
    Platform::Task<Platform::Scene*> load =
        scenes->LoadSceneAsync(GameSceneBuildIndex, Platform::LoadSceneMode::Single);
    if (co_await load == nullptr) {
        throw std::runtime_error("[AppController] the game scene did not load");
    }
    loadingStep_.SetValue(LoadingStep::GameControllers);
    if (screenSystem_) {
        Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> main =
            screenSystem_->ShowScreen(ScreenKeys::MainOrder::Main, true);
        co_await main;
    }
    loadingStep_.SetValue(LoadingStep::End);
    if (screenSystem_) {
        Platform::Task<> close = screenSystem_->CloseScreen(ScreenKeys::LoadingOrder::GameLoader);
        co_await close;
    }
    // Held until the loader is gone: parts of the scene take theirs at their first ticks.
    if (warmUp_) warmUp_->sprites.Release();
}

}  // namespace Tarnwell
