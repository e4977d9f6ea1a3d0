/*
 * Puts a battle controller on a node, gives it recording substitutes through a root container and
 * a child scope, and lets a test advance it step by step. HeadlessBattle owns the whole set: Start
 * must succeed first, then Step or Run sends time through BattleClock to the world and afterwards
 * to the fake views. Spawned views are linked to their entities, and alerts find a unit's name by
 * comparing anchor pointers with those views. The battle's outcome comes back through the screen
 * recorder, which notes the result carried by the end screen. The BattleUnits helpers build the
 * fighters and attacks passed to Start.
 */
#pragma once
// Battles fought headless at a fixed step: the real battle controller and systems over
// stand-ins of everything around them. Unit views are timelines (TimedUnitAnimator) made at
// once; alerts, sounds and screens are written to one journal in order; the clock is driven
// by hand and its scaled tick follows the time scale the battle sets. Used by the battle
// tests and benchmarks; needs no main loop, since nothing here waits.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/contracts/audio/IAudioSystem.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/battle/model/BattleResult.h"
#include "game/battle/model/UnitInfo.h"
#include "game/battle/views/ChangeHealthAlertController.h"
#include "game/battle/views/ChangeHealthEffectInfo.h"
#include "game/battle/views/ComboAlertController.h"
#include "game/battle/views/CriticalAlertController.h"
#include "game/battle/views/DodgeAlertController.h"
#include "game/battle/views/EndBattleScreenParams.h"
#include "game/battle/views/LifestealAlertController.h"
#include "game/battle/views/PoisonAlertController.h"
#include "game/battle/views/PoisonTickInfo.h"
#include "game/battle/views/RegenAlertController.h"
#include "game/battle/views/SpawnController.h"
#include "game/battle/views/StunAlertController.h"
#include "game/battle/views/TimedUnitAnimator.h"
#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleController.h"
#include "game/battle/world/BattleRules.h"
#include "game/data/battle/stats/AdditionalStatsConfig.h"
#include "game/data/battle/stats/DamageStatInfo.h"
#include "game/data/battle/stats/HealthStatInfo.h"
#include "game/data/battle/units/BackToPosition.h"
#include "game/data/battle/units/DealDamagePart.h"
#include "game/data/battle/units/MoveToTargetPart.h"
#include "game/data/battle/units/PlayAnimationPart.h"
#include "game/data/battle/units/SpawnProjectilePart.h"
#include "game/data/battle/units/UnitsConfig.h"
#include "game/data/battle/units/WaitDamageAnimationPart.h"
#include "game/data/keys/AudioKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/ecs/Ecs.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/reactive/Subject.h"

namespace TestSupport {

using BattleJournal = std::vector<std::string>;
using Tarnwell::Game::Battle::TimedClip;
using Tarnwell::Game::Managers::Battle::BattleResult;
using Tarnwell::Game::Managers::Battle::StatInfoList;
using Tarnwell::Game::Managers::Battle::UnitInfo;

inline std::string ResultName(BattleResult result) {
    switch (result) {
        case BattleResult::Win:
            return "Win";
        case BattleResult::Lose:
            return "Lose";
        case BattleResult::Leave:
            return "Leave";
    }
    // Reached only by a value outside the enumerators above; leaving out a default label lets the
    // compiler warn when a new result has no name.
    return "?";
}

// The game clock of a battle: the test steps it; the scaled tick carries the step times the
// time scale last set. Unscaled frames alone, and the time the game was closed, serve the
// models that count real time.
class BattleClock final : public ZazeZode::Core::IChronometerManager {
public:
    // Set by the test and returned as is by OfflineTime; stepping the clock does not change it.
    std::int64_t offlineSeconds = 0;

    void Step(float seconds) {
        // The scaled tick goes out before the unscaled one. At scale 2 a step of 0.05 sends 0.1
        // here and then 0.05 below. The product is worked out before the call, so a subscriber
        // that changes the scale during this tick affects the next one.
        onTick_.OnNext(seconds * timeScale_);
        onUnscaledTick_.OnNext(seconds);
    }
    void UnscaledFrame(float seconds) { onUnscaledTick_.OnNext(seconds); }

    // These readings stay fixed however many steps are made, and the delta times below are zero
    // too. Code under test has to take its time from the tick streams, not by polling the clock.
    ZazeZode::Common::PLong ActualTime() const override { return 0; }
    ZazeZode::Common::DateTime ActualDate() const override { return {}; }
    ZazeZode::Common::PLong TotalTime() const override { return 0; }
    ZazeZode::Common::PLong PlayingTime() const override { return 0; }
    ZazeZode::Common::PLong SessionTime() const override { return 0; }
    ZazeZode::Common::PLong OfflineTime() const override { return offlineSeconds; }
    ZazeZode::Common::PLong SessionCount() const override { return 1; }
    float DeltaTime() const override { return 0; }
    float FixedDeltaTime() const override { return 0; }
    float UnscaledDeltaTime() const override { return 0; }
    float TimeScale() const override { return timeScale_; }
    bool IsFirstLaunch() const override { return false; }
    // Nothing in this class feeds this stream or the fixed tick, so subscribers to either are
    // never called.
    Platform::Observable<void> OnSecondPassed() const override { return none_; }
    Platform::Observable<float> OnTick() const override { return onTick_; }
    Platform::Observable<float> OnFixedTick() const override { return onFixedTick_; }
    Platform::Observable<float> OnUnscaledTick() const override { return onUnscaledTick_; }
    Platform::Observable<float> OnChangeTimeScale() const override { return onChange_; }
    void SetTimeScale(float timeScale) override {
        // Stored before the notice goes out, so a subscriber that asks for TimeScale() already
        // reads the new value. Setting the same scale again still notifies.
        timeScale_ = timeScale;
        onChange_.OnNext(timeScale);
    }
    // Left empty so that time moves only through Step and UnscaledFrame; an outside caller of Tick
    // cannot advance a battle by accident.
    void Tick() override {}
    void FixedTick() override {}

private:
    float timeScale_ = 1.0f;
    Platform::Subject<void> none_;
    Platform::Subject<float> onTick_;
    Platform::Subject<float> onFixedTick_;
    Platform::Subject<float> onUnscaledTick_;
    Platform::Subject<float> onChange_;
};

// Turns a key into the wording used in journal lines. The two music tracks get fixed readable
// names and other keys fall back to their own text, so tests that compare journal lines depend on
// these strings.
inline std::string AudioName(const ZazeZode::Core::AudioKey& key) {
    using ZazeZode::Game::AudioKeys;
    if (key == AudioKeys::Music::Battle) return "battle music";
    if (key == AudioKeys::Music::Main_music) return "main music";
    return key.ToString();
}

// Loops get handles from 0 up, as the audio system gives them.
class RecordingAudio final : public ZazeZode::Core::IAudioSystem {
public:
    // The journal is kept by reference and must outlive this object.
    explicit RecordingAudio(BattleJournal& journal) : journal_(journal) {}

    Platform::Task<> Init() override { co_return; }
    std::shared_ptr<Platform::AudioGroup> GetGroup(ZazeZode::Core::AudioChannel) override {
        return nullptr;
    }
    // Volume and pitch are dropped: two plays of one key at different volumes leave identical
    // lines.
    void Play(ZazeZode::Core::AudioKey key, float, float) override {
        journal_.push_back("play " + AudioName(key));
    }
    Platform::Task<> PlayAsync(ZazeZode::Core::AudioKey key, float volume, float pitch) override {
        // Goes through Play so that the awaited and the plain form leave the same journal line,
        // and a test need not know which one the battle used.
        Play(std::move(key), volume, pitch);
        co_return;
    }
    int PlayLoop(ZazeZode::Core::AudioKey key, float, float) override {
        const int handle = nextHandle_++;
        // The handle is part of the line so a later stop can be matched to its loop: handle 4
        // gives "loop battle music 4" and then "stop loop 4".
        journal_.push_back("loop " + AudioName(key) + " " + std::to_string(handle));
        return handle;
    }
    // Writes the handle without checking it against running loops, so a repeated stop shows up as
    // a second line.
    void StopLoop(int handle, float, float) override {
        journal_.push_back("stop loop " + std::to_string(handle));
    }
    void SetLoopPitch(int, float) override {}
    std::optional<float> GetLoopPitch(int) const override { return std::nullopt; }

private:
    BattleJournal& journal_;
    int nextHandle_ = 1;
};

// Gives the short screen names that appear in the show and close lines; a key not listed here is
// written as its own text. Renaming one changes the journal that tests compare against.
inline std::string ScreenName(const ZazeZode::Core::ScreenKey& key) {
    using ZazeZode::Game::ScreenKeys;
    if (key == ScreenKeys::LoadingOrder::Loading) return "Loading";
    if (key == ScreenKeys::MainOrder::Battle) return "Battle";
    if (key == ScreenKeys::MainOrder::ChestForBattle) return "ChestForBattle";
    if (key == ScreenKeys::MainOrder::EndBattle) return "EndBattle";
    if (key == ScreenKeys::MainOrder::Equipments) return "Equipments";
    if (key == ScreenKeys::AlertOrder::EquipmentsLevelUp) return "level-up alert";
    return key.ToString();
}

// A screen that carries nothing but its key. It reports itself as shown from the start, ignores
// its parameters and has no work in its show, hide and focus steps, so code awaiting them is not
// held up.
class RecordedScreen final : public ZazeZode::Core::IBaseScreen {
public:
    explicit RecordedScreen(ZazeZode::Core::ScreenKey key) : key_(std::move(key)) {}
    ZazeZode::Core::ScreenKey ScreenKey() const override { return key_; }
    ZazeZode::Core::OrderKey OrderKey() const override { return {}; }
    bool IsShowed() const override { return true; }
    void InjectParams(std::shared_ptr<const ZazeZode::Core::IScreenParams>) override {}
    Platform::Task<> Prepare() override { co_return; }
    Platform::Task<> Show(bool) override { co_return; }
    Platform::Task<> Hide(bool) override { co_return; }
    Platform::Task<> OnFocused() override { co_return; }
    Platform::Task<> OnFocusLost() override { co_return; }

private:
    ZazeZode::Core::ScreenKey key_;
};

// Every show and close in the journal; a show of failingScreen fails. The current screen is
// whatever the test sets.
class RecordingScreens final : public ZazeZode::Core::IScreenSystem {
public:
    explicit RecordingScreens(BattleJournal& journal) : journal_(journal) {}

    // Stays set until the test clears it, so repeated shows of that screen fail each time.
    std::optional<ZazeZode::Core::ScreenKey> failingScreen;
    // The result the last end-battle screen was shown with; Win for the chest after a win.
    std::optional<BattleResult> lastResult;

    void SetCurrent(const ZazeZode::Core::ScreenKey& key) {
        // Replaces the current screen without firing OnScreenChanged, so code that listens for
        // changes does not notice; only CurrentScreen() tells. ShowScreen leaves the current
        // screen alone, which means a test has to call this when the battle depends on where the
        // player is.
        current_ = std::make_shared<RecordedScreen>(key);
    }

    Platform::Observable<std::shared_ptr<ZazeZode::Core::IBaseScreen>> OnScreenChanged()
        const override {
        return changed_;
    }
    std::shared_ptr<ZazeZode::Core::IBaseScreen> CurrentScreen() const override { return current_; }
    bool IsProcessing() const override { return false; }
    Platform::Task<> Init() override { co_return; }
    Platform::Task<> CacheOnLoad() override { co_return; }
    Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> ShowScreen(
        ZazeZode::Core::ScreenKey key, bool fast,
        std::shared_ptr<const ZazeZode::Core::IScreenParams> params) override {
        // The line is built from the key, then the fast mark, then the result if there is one, for
        // example "show EndBattle fast Win".
        std::string line = "show " + ScreenName(key) + (fast ? " fast" : "");
        // A dynamic_cast of a null pointer gives null, so a show without parameters falls through
        // to the chest check.
        if (const auto* end =
                dynamic_cast<const Tarnwell::Game::Battle::EndBattleScreenParams*>(params.get())) {
            line += " " + ResultName(end->Result);
            lastResult = end->Result;
        } else if (key == ZazeZode::Game::ScreenKeys::MainOrder::ChestForBattle) {
            // The chest screen is shown here without end-battle parameters, so the win is taken
            // from the key itself; otherwise Run would report no result for such a battle.
            lastResult = BattleResult::Win;
        }
        journal_.push_back(line);
        // Comes after the journal line and lastResult are written, so a failed show still leaves
        // its trace and its result. A test can therefore check both that the screen was asked for
        // and how the caller coped with the failure.
        if (failingScreen && key == *failingScreen) throw std::runtime_error("no such screen");
        co_return std::make_shared<RecordedScreen>(key);
    }
    Platform::Task<> CloseScreen(ZazeZode::Core::ScreenKey key, bool fast) override {
        journal_.push_back("close " + ScreenName(key) + (fast ? " fast" : ""));
        co_return;
    }
    // Closing by screen object leaves no journal line, unlike closing by key above.
    Platform::Task<> CloseScreen(std::shared_ptr<ZazeZode::Core::IBaseScreen>, bool) override {
        co_return;
    }
    Platform::Task<> CloseAllScreens(std::vector<ZazeZode::Core::OrderKey> orders,
                                     bool fast) override {
        // Only the number of orders is written, not which ones: two orders closed fast give "close
        // all 2 orders fast".
        journal_.push_back("close all " + std::to_string(orders.size()) + " orders" +
                           (fast ? " fast" : ""));
        co_return;
    }
    Platform::Task<> CloseAllScreens(bool) override { co_return; }
    std::optional<ZazeZode::Core::OrderKey> FindOrderByKey(
        const ZazeZode::Core::ScreenKey&) const override {
        return std::nullopt;
    }
    std::shared_ptr<ZazeZode::Core::IBaseScreen> FindScreenByKey(
        const ZazeZode::Core::ScreenKey&) const override {
        return nullptr;
    }

private:
    BattleJournal& journal_;
    std::shared_ptr<ZazeZode::Core::IBaseScreen> current_;
    Platform::Subject<std::shared_ptr<ZazeZode::Core::IBaseScreen>> changed_;
};

// A unit's view: where it stands, a hit point above it, an anchor for its alerts, and its
// animations as timelines.
class FakeUnitView final : public Tarnwell::Game::Battle::IBattleUnitView {
public:
    FakeUnitView(std::string name, Platform::Vector3 position, std::vector<TimedClip> clips,
                 Platform::Entity entity)
        : name(std::move(name)), position_(position), anchor_(Platform::Node::Create(this->name)) {
        // The anchor above is made from this->name because the parameter of the same name has
        // already been moved from. That works because name is declared before anchor_ and members
        // are built in declaration order.
        animator_.SetClips(std::move(clips));
        animator_.SetEntity(entity);
    }

    const std::string name;
    // Where hits land, from where the view stands; none makes the view pointless to aim at.
    std::optional<Platform::Vector3> hitOffset = Platform::Vector3(0.0f, 1.0f, 0.0f);
    // The animations played, while recording.
    std::vector<std::string> played;
    bool recording = true;
    // Set through the handle made in HeadlessSpawnController::Link when the entity lets go of its
    // view. A released view stays in the views list for inspection, but its animations stop
    // moving.
    bool released = false;

    void PlayAnimation(const std::string& animation, bool loop, bool isNextIdle) override {
        // Switching recording off only keeps the list from growing, which matters in long runs;
        // the animator still plays the animation, so the timing of the battle is the same either
        // way.
        if (recording) played.push_back(animation);
        animator_.PlayAnimation(animation, loop, isNextIdle);
    }
    Platform::Vector3 Position() const override { return position_; }
    void SetPosition(const Platform::Vector3& position) override { position_ = position; }
    std::optional<Platform::Vector3> HitPosition() const override {
        if (!hitOffset) return std::nullopt;
        // Worked out from the current position on each call, so the point follows the unit as it
        // walks. A view at (2, 0, 0) with the default offset is hit at (2, 1, 0).
        return position_ + *hitOffset;
    }
    // Alerts use this pointer as the unit's identity, so it has to stay the same for the life of
    // the view. The node behind it is not moved by SetPosition.
    Platform::Transform* AlertAnchor() const override { return &anchor_->GetTransform(); }

    void Advance(float seconds) { animator_.Advance(seconds); }
    const std::string& CurrentAnimation() const { return animator_.CurrentAnimation(); }

private:
    Platform::Vector3 position_;
    std::shared_ptr<Platform::Node> anchor_;
    Tarnwell::Game::Battle::TimedUnitAnimator animator_;
};

// Short animations without user events (a part's request completes at the end of its
// animation, whatever event it names).
inline std::vector<TimedClip> FastClips() {
    // The names are a contract with the rest of the harness: Link plays idle, and the attacks in
    // BattleUnits ask for attack and shoot. A test that replaces the clips should keep the names
    // its attacks use.
    return {{"idle", 1.0f, "", 0.0f},
            {"attack", 0.2f, "", 0.0f},
            {"shoot", 0.2f, "", 0.0f},
            {"damage", 0.2f, "", 0.0f},
            {"death", 0.3f, "", 0.0f}};
}

// Makes fake views at once at fixed spots; a scene's tick moves their animations on.
class HeadlessSpawnController final : public Tarnwell::Game::Battle::SpawnController {
    BUNKER_TYPE("TestSupport", HeadlessSpawnController, "Tests")

public:
    // The spots are read when a unit is placed, so change them before Start; units already
    // standing are not moved.
    Platform::Vector3 allyAt{-2.0f, 0.0f, 0.0f};
    Platform::Vector3 enemyAt{2.0f, 0.0f, 0.0f};
    // Copied into each view as it is made, so later changes reach only views made after them.
    std::vector<TimedClip> allyClips = FastClips();
    std::vector<TimedClip> enemyClips = FastClips();
    bool projectileViewsFail = false;
    // Whether new views keep the animations they play.
    bool recordPlays = true;
    // The views of the battle, released or not, in making order.
    std::vector<std::shared_ptr<FakeUnitView>> views;

    void Inject(Platform::IObjectResolver& resolver) override {
        SpawnController::Inject(resolver);
        // Resolved as optional so the controller also works in a container without a clock; Update
        // then uses a scale of 1.
        clock_ = resolver.ResolveOptional<ZazeZode::Core::IChronometerManager>();
    }

    void AdvanceViews(float seconds) {
        // Goes by index and reads the size anew on each pass because finishing an animation may
        // spawn another view. A push_back would invalidate the iterators of a range loop. A view
        // added this way is reached in the same pass and advanced by the same time.
        for (std::size_t i = 0; i < views.size(); ++i) {
            if (!views[i]->released) views[i]->Advance(seconds);
        }
    }
    FakeUnitView* ViewOf(Platform::Entity entity) const {
        // Gives null when the entity's view is not one of these fakes, so check the result before
        // using it.
        return dynamic_cast<FakeUnitView*>(Tarnwell::Game::Battle::ViewOf(entity));
    }

protected:
    Platform::Vector3 AnchorPosition(bool isAlly) const override {
        return isAlly ? allyAt : enemyAt;
    }
    Platform::Task<> CreateView(
        Platform::Entity entity,
        std::shared_ptr<const Tarnwell::Game::Data::Battle::ViewComponent> /*view*/, float x,
        float y) override {
        // The ally tag must be on the entity before its view is made, since it picks both the
        // clips and the name. That name is what later shows up in alert lines such as "dodge on
        // enemy".
        const bool ally = entity.Has<Tarnwell::Game::Battle::Components::AllyTag>();
        Link(entity,
             std::make_shared<FakeUnitView>(ally ? "ally" : "enemy", Platform::Vector3(x, y, 0.0f),
                                            ally ? allyClips : enemyClips, entity));
        co_return;
    }
    Platform::Task<> CreateProjectileView(Platform::Entity entity, Platform::AssetReference,
                                          float x, float y) override {
        // Thrown before Link, so a failed projectile adds nothing to views and its entity gets no
        // view component.
        if (projectileViewsFail) throw std::runtime_error("no projectile view");
        // A projectile has no clips of its own; its asset reference is ignored, so no asset needs
        // to exist.
        Link(entity, std::make_shared<FakeUnitView>("projectile", Platform::Vector3(x, y, 0.0f),
                                                    std::vector<TimedClip>{}, entity));
        co_return;
    }
    void Update(const Platform::FrameTime& time) override {
        // For tests that tick a scene. HeadlessBattle::Step calls AdvanceViews itself instead,
        // with the scale already applied in the same way.
        AdvanceViews(static_cast<float>(time.deltaTime) * (clock_ ? clock_->TimeScale() : 1.0f));
    }

private:
    void Link(Platform::Entity entity, std::shared_ptr<FakeUnitView> view) {
        // The view starts out idle, and clearing the list afterwards keeps that first animation
        // out of played. A test thus sees only what the battle asked for.
        view->PlayAnimation("idle", true, true);
        view->played.clear();
        view->recording = recordPlays;
        views.push_back(view);
        // The handle ends up on the entity next to the view, so it keeps a weak pointer to avoid
        // holding the view alive by itself. If the view is already gone on release, there is
        // nothing to mark.
        std::weak_ptr<FakeUnitView> weak = view;
        entity.Set<Tarnwell::Game::Battle::Components::UnitController>(
            view, Tarnwell::Game::Battle::ViewHandle([weak] {
                if (std::shared_ptr<FakeUnitView> released = weak.lock()) released->released = true;
            }));
    }

    std::shared_ptr<ZazeZode::Core::IChronometerManager> clock_;
};

// An alert that writes "<kind> on <unit>" (with its payload) to the journal.
template <class Base>
class RecordingAlert final : public Base {
public:
    RecordingAlert(BattleJournal& journal, std::string kind,
                   std::function<std::string(Platform::Transform*)> unitOf)
        : journal_(journal), kind_(std::move(kind)), unitOf_(std::move(unitOf)) {}

    void ShowAlert(const Tarnwell::Game::Battle::EffectInfo* info,
                   Platform::Transform* unitParent) override {
        // The unit is looked up at the moment of the alert, while its view is still listed.
        std::string line = kind_ + " on " + unitOf_(unitParent);
        if (const auto* health =
                dynamic_cast<const Tarnwell::Game::Battle::ChangeHealthEffectInfo*>(info)) {
            // The cast cuts the fraction off toward zero, so a change of 7.9 is written as 7. An
            // alert whose info is null or of another type gets no payload at all.
            line += " " + std::to_string(static_cast<int>(health->ChangeHealth));
        } else if (const auto* poison =
                       dynamic_cast<const Tarnwell::Game::Battle::PoisonTickInfo*>(info)) {
            line += " x" + std::to_string(poison->Count);
        }
        journal_.push_back(line);
    }

private:
    BattleJournal& journal_;
    std::string kind_;
    std::function<std::string(Platform::Transform*)> unitOf_;
};

// A battle with its controller, its stand-ins and a journal. Each step ticks the clock (the
// world advances on its scaled tick), then moves the views' animations on.
class HeadlessBattle {
public:
    using Registrations = std::function<void(Platform::ContainerBuilder&)>;

    // The configs the systems read; extra registrations go into the root container (the
    // battle manager and what it needs, say). Without alerts the systems show none.
    HeadlessBattle(std::shared_ptr<Tarnwell::Game::Data::Battle::UnitsConfig> units,
                   std::shared_ptr<Tarnwell::Game::Data::Battle::AdditionalStatsConfig> stats,
                   const Registrations& extra = {}, bool alerts = true)
        : clock_(std::make_shared<BattleClock>()),
          screens_(std::make_shared<RecordingScreens>(journal)),
          audio_(std::make_shared<RecordingAudio>(journal)),
          node_(Platform::Node::Create("Battle")) {
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(std::move(units));
        builder.RegisterInstance(std::move(stats));
        builder.RegisterInstance(clock_).As<ZazeZode::Core::IChronometerManager>();
        builder.RegisterInstance(screens_).As<ZazeZode::Core::IScreenSystem>();
        builder.RegisterInstance(audio_).As<ZazeZode::Core::IAudioSystem>();
        if (extra) extra(builder);
        root_ = builder.Build();

        // The components are created before the scope because the scope registers these very
        // objects. Both belong to the node; controller_ and spawn_ are plain pointers that hold
        // good until the node is destroyed.
        controller_ = &node_->AddComponent<Tarnwell::Game::Battle::BattleController>();
        spawn_ = &node_->AddComponent<HeadlessSpawnController>();
        controller_->spawnController = spawn_;
        // Finds a unit by comparing anchor addresses and gives "nothing" for an anchor that
        // matches no view. Released views are still in the list, so an alert on a unit that has
        // just died is named too. The lambda captures this, which ties the alerts to this object's
        // address.
        auto unitOf = [this](Platform::Transform* anchor) -> std::string {
            for (const std::shared_ptr<FakeUnitView>& view : spawn_->views) {
                if (view->AlertAnchor() == anchor) return view->name;
            }
            return "nothing";
        };
        scope_ = root_->CreateScope([&](Platform::ContainerBuilder& scope) {
            Share(scope, *controller_);
            Share<Tarnwell::Game::Battle::SpawnController>(scope, *spawn_);
            // Returning here leaves the alert types out of the scope and puts no alert components
            // on the node.
            if (!alerts) return;
            AddAlert<Tarnwell::Game::Battle::ChangeHealthAlertController>(scope, "health", unitOf);
            AddAlert<Tarnwell::Game::Battle::DodgeAlertController>(scope, "dodge", unitOf);
            AddAlert<Tarnwell::Game::Battle::StunAlertController>(scope, "stun", unitOf);
            AddAlert<Tarnwell::Game::Battle::ComboAlertController>(scope, "combo", unitOf);
            AddAlert<Tarnwell::Game::Battle::RegenAlertController>(scope, "regen", unitOf);
            AddAlert<Tarnwell::Game::Battle::CriticalAlertController>(scope, "crit", unitOf);
            AddAlert<Tarnwell::Game::Battle::PoisonAlertController>(scope, "poison", unitOf);
            AddAlert<Tarnwell::Game::Battle::LifestealAlertController>(scope, "lifesteal", unitOf);
        });
    }
    ~HeadlessBattle() {
        // The node goes first so that its components are taken down while both containers still
        // exist; then the child scope, then the root it was created from.
        Platform::Destroy(*node_);
        scope_->Dispose();
        root_->Dispose();
    }
    // Copying would leave the recorders writing to the first object's journal and the alert lookup
    // pointing at the first object.
    HeadlessBattle(const HeadlessBattle&) = delete;
    HeadlessBattle& operator=(const HeadlessBattle&) = delete;

    // Declared ahead of the recorders that refer to it, so it is built before them and destroyed
    // after them. It keeps growing across battles; Start does not clear it.
    BattleJournal journal;
    // The length of one step, in unscaled seconds.
    float step = 0.05f;

    BattleClock& Clock() { return *clock_; }
    RecordingScreens& Screens() { return *screens_; }
    HeadlessSpawnController& Spawn() { return *spawn_; }
    Tarnwell::Game::Battle::BattleController& Controller() { return *controller_; }
    Platform::Container& Root() { return *root_; }
    Platform::World* World() { return controller_->World(); }

    // Starts a battle with these fighters, the ally first. False when the start failed.
    bool Start(std::vector<UnitInfo> units) {
        // Clears what the previous battle left, so a failed start cannot be mistaken for the old
        // result and old views do not answer to the new alerts.
        screens_->lastResult.reset();
        spawn_->views.clear();
        turns_ = 0;
        Platform::Task<> start = controller_->StartBattle(std::move(units));
        // Nothing pumps a loop here, so the start has to finish at once; a task still pending
        // counts as a failed start.
        if (!start.IsCompleted() || start.Status() != Platform::TaskStatus::Succeeded) {
            if (start.IsCompleted()) (void)start.Exception();
            return false;
        }
        // Built after the start because it belongs to the world of this battle and has to be made
        // again for each new one.
        startTurns_ = controller_->World()
                          ->CreateFilter()
                          .With<Tarnwell::Game::Battle::Components::StartTurn>()
                          .Build();
        // The turn given out during the start itself came before the filter was first counted, so
        // it is counted by hand.
        turns_ = 1;
        return true;
    }
    void Step() { Step(step); }
    void Step(float seconds) {
        clock_->Step(seconds);
        // Counts the turn starts present after the tick. The check comes first because the tick
        // may have ended the battle, and the filter is then left untouched.
        if (controller_->IsRunning()) turns_ += static_cast<int>(startTurns_.Count());
        // The scale is read after the tick, so a change made during it already applies to the
        // views. If a 0.05 step raises the scale from 1 to 2, the world gets 0.05 and the views
        // get 0.1.
        spawn_->AdvanceViews(seconds * clock_->TimeScale());
    }
    // Steps until the battle is decided or maxSteps have passed; the result, if decided.
    std::optional<BattleResult> Run(int maxSteps) {
        // A battle that is already over makes no steps. The result is taken from the screen
        // recorder and not from the controller, so it is empty when the steps run out before an
        // end screen was asked for.
        for (int i = 0; i < maxSteps && controller_->IsRunning(); ++i) Step();
        return screens_->lastResult;
    }
    // The turns handed out so far: the first one and each start of a turn since.
    int Turns() const { return turns_; }
    std::optional<BattleResult> Result() const { return screens_->lastResult; }

    // The ally and the enemy unit while they live.
    Platform::Entity Unit(bool ally) {
        Platform::World* world = controller_->World();
        // The world may be missing before a start or gone after the end, and the caller then gets
        // an empty entity.
        if (Platform::World::IsNullOrDisposed(world)) return {};
        if (ally) {
            return world->CreateFilter()
                .With<Tarnwell::Game::Battle::Components::AllyTag>()
                .Build()
                .First();
        }
        return world->CreateFilter()
            .With<Tarnwell::Game::Battle::Components::EnemyTag>()
            .Build()
            .First();
    }
    Platform::Entity Ally() { return Unit(true); }
    Platform::Entity Enemy() { return Unit(false); }
    float HealthOf(Platform::Entity unit) {
        const auto* health = unit.TryGet<Tarnwell::Game::Battle::Components::Health>();
        // Minus one marks a unit without a health component, so a test can tell that from a unit
        // at zero health.
        return health != nullptr ? health->currentValue.Value() : -1.0f;
    }

private:
    template <class T>
    static void Share(Platform::ContainerBuilder& scope, T& component) {
        // The shared pointer shares ownership with the component's own control block while
        // pointing at it as T. Wrapping the raw address in a new shared_ptr would create a second
        // owner and delete the component twice.
        scope.RegisterInstance(std::shared_ptr<T>(component.shared_from_this(), &component));
    }
    template <class Alert>
    void AddAlert(Platform::ContainerBuilder& scope, const char* kind,
                  std::function<std::string(Platform::Transform*)> unitOf) {
        auto& alert = node_->AddComponent<RecordingAlert<Alert>>(journal, kind, std::move(unitOf));
        // Registered under the alert's base type, because that is the type the systems know; the
        // recording class stays hidden from them.
        Share<Alert>(scope, alert);
    }

    std::shared_ptr<BattleClock> clock_;
    std::shared_ptr<RecordingScreens> screens_;
    std::shared_ptr<RecordingAudio> audio_;
    std::shared_ptr<Platform::Node> node_;
    std::shared_ptr<Platform::Container> root_;
    std::shared_ptr<Platform::Container> scope_;
    Tarnwell::Game::Battle::BattleController* controller_ = nullptr;
    HeadlessSpawnController* spawn_ = nullptr;
    // Refers to the world of the last successful Start and is read only while the controller is
    // running.
    Platform::Filter startTurns_;
    int turns_ = 0;
};

// The fighters and attacks of hand-made battles.
namespace BattleUnits {

// Each call makes a new part, so attacks built from these helpers do not share part objects.
inline std::shared_ptr<Tarnwell::Game::Data::Battle::ActionPart> Move() {
    return std::make_shared<Tarnwell::Game::Data::Battle::MoveToTargetPart>();
}
inline std::shared_ptr<Tarnwell::Game::Data::Battle::ActionPart> Animation(std::string name,
                                                                           std::string event = {}) {
    auto part = std::make_shared<Tarnwell::Game::Data::Battle::PlayAnimationPart>();
    part->AnimationName = std::move(name);
    part->EventName = std::move(event);
    return part;
}
inline std::shared_ptr<Tarnwell::Game::Data::Battle::ActionPart> Hit() {
    return std::make_shared<Tarnwell::Game::Data::Battle::DealDamagePart>();
}
inline std::shared_ptr<Tarnwell::Game::Data::Battle::ActionPart> WaitReaction() {
    return std::make_shared<Tarnwell::Game::Data::Battle::WaitDamageAnimationPart>();
}
inline std::shared_ptr<Tarnwell::Game::Data::Battle::ActionPart> Back() {
    return std::make_shared<Tarnwell::Game::Data::Battle::BackToPosition>();
}
inline std::shared_ptr<Tarnwell::Game::Data::Battle::ActionPart> Shot() {
    auto part = std::make_shared<Tarnwell::Game::Data::Battle::SpawnProjectilePart>();
    part->ProjectileAsset.address = "projectile";
    return part;
}

// The parts keep the order given. The title is the same for every attack made here, so it cannot
// tell two of them apart.
inline Tarnwell::Game::Data::Battle::ActionInfo Attack(
    std::vector<std::shared_ptr<Tarnwell::Game::Data::Battle::ActionPart>> parts) {
    Tarnwell::Game::Data::Battle::ActionInfo attack;
    attack.Title = "attack";
    attack.Actions = std::move(parts);
    return attack;
}
// Walk up, strike, wait for the reaction, walk back.
inline Tarnwell::Game::Data::Battle::ActionInfo Melee() {
    return Attack({Move(), Animation("attack"), Hit(), WaitReaction(), Back()});
}
// Strike from where it stands and wait for the reaction.
inline Tarnwell::Game::Data::Battle::ActionInfo Strike() {
    return Attack({Animation("attack"), Hit(), WaitReaction()});
}
// There is no Hit in this list, unlike Strike: the projectile part takes its place, and the wait
// for the reaction follows it.
inline Tarnwell::Game::Data::Battle::ActionInfo Ranged() {
    return Attack({Animation("shoot"), Shot(), WaitReaction()});
}

// Health and damage are the base stats, and anything else, such as dodge or poison, goes into
// additional. Fighter(true, 100, 10) is an ally with 100 health and 10 damage that fights with a
// single Melee attack. Pass the ally first when handing fighters to Start.
inline UnitInfo Fighter(bool ally, float health, float damage, StatInfoList additional = {},
                        std::vector<Tarnwell::Game::Data::Battle::ActionInfo> attacks = {Melee()}) {
    return UnitInfo(std::make_shared<Tarnwell::Game::Data::Battle::ViewComponent>(),
                    {std::make_shared<Tarnwell::Game::Managers::Battle::HealthStatInfo>(health),
                     std::make_shared<Tarnwell::Game::Managers::Battle::DamageStatInfo>(damage)},
                    std::move(additional), std::move(attacks), ally);
}

}  // namespace BattleUnits

}  // namespace TestSupport
