/*
 * Drives the screen system through showing, closing, caching and focus changes, and checks what it
 * did against a shared log of lifecycle lines. Screens are added to the config before Start, and
 * the tests then advance simulated time so that the operations waiting at the gate can run. A test
 * that cares about one step clears the log just before it, so its checks see that step's lines
 * alone. Orders are ranked: a screen in kAlert takes the focus from one in kMain, whichever was
 * shown later. The last test adds an asset manager and a low-memory signal to the container.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "platform/reactive/Subject.h"
#include "tests/ui/screens/ScreenFixtures.h"
#include "ui/screens/AddressableScreenElement.h"
#include "ui/screens/ILowMemorySignal.h"

namespace ScreensTests {
namespace {

// Empty on purpose: system_, log_ and the helpers all come from the base. That base is not the
// class of the same name in SettingsTests, which opens single screens without a screen system.
class ScreenSystemTest : public ScreenWorld {};

TEST_F(ScreenSystemTest, InitMakesOneCanvasPerOrderRankedByPosition) {
    Start();
    Platform::Node* main = system_->OrderCanvas(kMain);
    Platform::Node* alert = system_->OrderCanvas(kAlert);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(main->Name(), "MainOrder");
    // The sorting order is the order's position in the config: kMain comes first and gets 0,
    // kAlert comes second and gets 1, so alerts lie above the main screens.
    EXPECT_EQ(main->GetComponent<Platform::Canvas>()->SortingOrder(), 0);
    EXPECT_EQ(alert->GetComponent<Platform::Canvas>()->SortingOrder(), 1);
    EXPECT_EQ(main->Parent()->Name(), "[ScreenSystem]");
    EXPECT_EQ(system_->CurrentScreen(), nullptr);
    EXPECT_TRUE(system_->GetLastOrder().Equals(kMain)) << "all empty: the first order";
    EXPECT_EQ(system_->EventSystem(), nullptr) << "no event system registered";
}

TEST_F(ScreenSystemTest, GatedOperationsRunOneAtATimeInCallOrder) {
    const Core::ScreenKey x = AddScreen("X", kMain);
    const Core::ScreenKey y = AddScreen("Y", kAlert);
    const Core::ScreenKey z = AddScreen("Z", kMain);
    Start();
    // X has to be open before the three overlapping calls, because one of them closes it.
    std::shared_ptr<TestScreen> shownX = Show(x);
    ASSERT_NE(shownX, nullptr);
    log_->lines.clear();

    auto ended = std::make_shared<std::vector<std::string>>();
    // None of the three calls is awaited here, so they overlap: the first holds the gate while the
    // other two wait behind it. Awaiting each in turn would prove nothing about the queue.
    Platform::Task<> first = Record(system_->ShowScreen(y), "show Y", ended);
    Platform::Task<> second = Record(system_->CloseScreen(shownX), "close X", ended);
    Platform::Task<> third = Record(system_->ShowScreen(z), "show Z", ended);
    // Checked before any simulated time has passed, while work is still waiting. It turns false
    // again only when the last waiting operation is over.
    EXPECT_TRUE(system_->IsProcessing());
    Seconds(2.0);

    EXPECT_EQ(*ended, (std::vector<std::string>{"show Y", "close X", "show Z"}));
    // Each one began after the one before had ended.
    EXPECT_LT(log_->IndexOf("Y.Shown"), log_->IndexOf("X.Hide"));
    EXPECT_LT(log_->IndexOf("X.Hidden"), log_->IndexOf("Z.Created"));
    EXPECT_FALSE(system_->IsProcessing());
    // Z was shown last, yet Y is current, because Y's order ranks above Z's.
    EXPECT_EQ(CurrentTitle(), "Y");
}

TEST_F(ScreenSystemTest, AFailedOperationReleasesTheGate) {
    const Core::ScreenKey broken = AddScreen("Broken", kMain);
    const Core::ScreenKey fine = AddScreen("Fine", kMain);
    Start();
    // Makes the show itself fail, after the call has been accepted, so the error is raised while
    // the gate is held.
    log_->failShow.insert("Broken");

    auto ended = std::make_shared<std::vector<std::string>>();
    Platform::Task<> first = Record(system_->ShowScreen(broken), "broken", ended);
    Platform::Task<> second = Record(system_->ShowScreen(fine), "fine", ended);
    Seconds(1.0);

    // Both entries are needed: the first shows that the error reached the caller, the second that
    // the waiting call still got its turn. A gate left closed by the error would keep "fine" out
    // of the list.
    EXPECT_EQ(*ended, (std::vector<std::string>{"broken failed", "fine"}));
    EXPECT_FALSE(system_->IsProcessing());
    ASSERT_NE(system_->FindScreenByKey(fine), nullptr);
    EXPECT_TRUE(system_->FindScreenByKey(fine)->IsShowed());
}

TEST_F(ScreenSystemTest, AnOrderMissingFromTheConfigFailsBeforeTheCurrentScreenLosesFocus) {
    const Core::ScreenKey a = AddScreen("A", kMain);
    const Core::ScreenKey lost =
        AddScreen("Lost", Core::OrderKey("00000000-0000-4000-8000-0000000000ff"));
    Start();
    Show(a);
    log_->lines.clear();
    Platform::LogCapture capture;

    Platform::Task<std::shared_ptr<Core::IBaseScreen>> task = system_->ShowScreen(lost);
    // Time is advanced by hand rather than through Await, because the task is expected to end in
    // an exception that the test then checks by itself.
    Seconds(0.25);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::out_of_range);
    // The order has to be looked up before the focus is taken away. The other way round, the
    // failure would leave A on screen without focus and with nothing to give it back.
    EXPECT_FALSE(log_->Has("A.OnFocusLost"));
    // The message says in Russian that the order was not found in the config and asks to check the
    // order config. The comparison is literal, so a change of wording has to be made here too.
    EXPECT_TRUE(capture.Contains(
        "[ScreenSystem] Очередь 00000000-0000-4000-8000-0000000000ff не найдена в конфиге! "
        "Проверьте свой конфиг очередей!"));
    // The gate is free again.
    EXPECT_NE(Show(a), nullptr);
}

TEST_F(ScreenSystemTest, AnUnknownKeyLogsAndGivesNull) {
    Start();
    Platform::LogCapture capture;
    // An unknown screen key gives null and a log line, whereas a known screen with an unknown
    // order, as in the test before, throws out_of_range.
    EXPECT_EQ(Show(Core::ScreenKey("nope")), nullptr);
    EXPECT_TRUE(
        capture.Contains("[ScreenSystem] Screen nope not found in config or cache on show!"));
}

TEST_F(ScreenSystemTest, ClosingTheTopScreenShowsTheOneBelowWithoutNewParameters) {
    const Core::ScreenKey a = AddScreen("A", kMain);
    const Core::ScreenKey b = AddScreen("B", kMain);
    Start();
    // The parameters are given only here; the check on "for A" at the end shows that A kept them
    // while it was covered and shown again.
    std::shared_ptr<TestScreen> screenA = Show(a, false, std::make_shared<TextParams>("for A"));
    std::shared_ptr<TestScreen> screenB = Show(b);
    EXPECT_FALSE(screenA->IsShowed()) << "hidden under B";
    EXPECT_EQ(system_->ScreensOf(kMain).size(), 2U);
    // Index 1 puts B after A under the same canvas, so B is drawn over it.
    EXPECT_EQ(screenB->GetNode().SiblingIndex(), 1);
    std::vector<std::string> emitted;
    // Subscribed after both shows. The single "A" expected below therefore also shows that
    // subscribing does not replay the screen that is current at that moment.
    Platform::Disposable subscription =
        system_->OnScreenChanged().Subscribe([&](const std::shared_ptr<Core::IBaseScreen>& screen) {
            // The stream may carry a null screen when nothing is left open, so null is turned into
            // a word before Title is called.
            emitted.push_back(screen ? std::dynamic_pointer_cast<TestScreen>(screen)->Title()
                                     : "null");
        });
    log_->lines.clear();

    Await(system_->CloseScreen(screenB));

    EXPECT_EQ(CurrentTitle(), "A");
    EXPECT_TRUE(screenA->IsShowed());
    EXPECT_FALSE(screenB->IsShowed());
    EXPECT_FALSE(screenB->GetNode().ActiveSelf()) << "cached views are inactive";
    EXPECT_EQ(system_->CachedCount(), 1U);
    // The uncovered screen is prepared again but gets no new parameters, so a Prepare has to work
    // with those injected earlier.
    EXPECT_TRUE(log_->Has("A.Prepare"));
    EXPECT_FALSE(log_->Has("A.InjectParams"));
    EXPECT_EQ(screenA->Params()->text, "for A");
    // The focus leaves B before B starts to hide, and reaches A only once A is fully shown, so at
    // no time do both screens hold it.
    EXPECT_LT(log_->IndexOf("B.OnFocusLost"), log_->IndexOf("B.Hide"));
    EXPECT_LT(log_->IndexOf("A.Shown"), log_->IndexOf("A.OnFocused"));
    EXPECT_EQ(emitted, (std::vector<std::string>{"A"}));

    // The cached B comes back as the same instance.
    EXPECT_EQ(Show(b), screenB);
    // Showing takes the screen out of the cache, so the cache counts closed screens only.
    EXPECT_EQ(system_->CachedCount(), 0U);
}

TEST_F(ScreenSystemTest, FocusFollowsTheHighestOrder) {
    const Core::ScreenKey a = AddScreen("A", kMain);
    const Core::ScreenKey c = AddScreen("C", kAlert);
    const Core::ScreenKey d = AddScreen("D", kMain);
    Start();
    Show(a);
    log_->lines.clear();

    std::shared_ptr<TestScreen> screenC = Show(c);
    EXPECT_TRUE(log_->Has("A.OnFocusLost"));
    EXPECT_TRUE(log_->Has("C.OnFocused"));
    EXPECT_EQ(CurrentTitle(), "C");
    log_->lines.clear();

    // A lower order leaves the current screen's focus alone, and the new one gets none.
    std::vector<std::string> emitted;
    Platform::Disposable subscription =
        system_->OnScreenChanged().Subscribe([&](const std::shared_ptr<Core::IBaseScreen>& screen) {
            emitted.push_back(std::dynamic_pointer_cast<TestScreen>(screen)->Title());
        });
    std::shared_ptr<TestScreen> screenD = Show(d);
    EXPECT_FALSE(log_->Has("C.OnFocusLost"));
    EXPECT_FALSE(log_->Has("D.OnFocused"));
    // The change event names the screen that was just shown, while the current screen is the one
    // with the focus. Here they differ: the event says D and the current screen stays C.
    EXPECT_EQ(emitted, (std::vector<std::string>{"D"}));
    EXPECT_EQ(CurrentTitle(), "C");
    log_->lines.clear();

    // Closing C hands the focus to D, which is shown already.
    Await(system_->CloseScreen(screenC));
    EXPECT_TRUE(log_->Has("C.Hide"));
    // D was visible all along under the other order, so it needs the focus and no second show.
    EXPECT_FALSE(log_->Has("D.Show"));
    EXPECT_TRUE(log_->Has("D.OnFocused"));
    EXPECT_EQ(CurrentTitle(), "D");
    EXPECT_EQ(emitted.back(), "D");
}

TEST_F(ScreenSystemTest, ClosingByKeyWhileItsShowWaitsAtTheGateDoesNothing) {
    const Core::ScreenKey a = AddScreen("A", kMain);
    const Core::ScreenKey b = AddScreen("B", kAlert);
    Start();
    Platform::Task<std::shared_ptr<Core::IBaseScreen>> showA = system_->ShowScreen(a);
    Platform::Task<std::shared_ptr<Core::IBaseScreen>> showB = system_->ShowScreen(b);
    // A close by key looks for an open screen at the moment of the call, not when its turn at the
    // gate would come. B is still waiting, so there is nothing to close and the show goes on
    // undisturbed.
    Platform::Task<> closeB = system_->CloseScreen(b);
    EXPECT_TRUE(closeB.IsCompleted()) << "B is not open yet";
    Seconds(1.0);
    ASSERT_TRUE(showB.IsCompleted());
    EXPECT_TRUE(showB.Result()->IsShowed());
    EXPECT_EQ(CurrentTitle(), "B");
}

TEST_F(ScreenSystemTest, ShowingTheTopScreenAgainReusesItWithTheNewRecord) {
    const Core::ScreenKey a = AddScreen("A", kMain);
    Start();
    std::shared_ptr<TestScreen> first = Show(a, false, std::make_shared<TextParams>("one"));
    log_->lines.clear();
    std::shared_ptr<TestScreen> second = Show(a, false, std::make_shared<TextParams>("two"));
    EXPECT_EQ(first, second);
    EXPECT_FALSE(log_->Has("A.Created"));
    // The whole list is compared, so an extra Hide or Created line would fail too. InjectParams
    // comes before Prepare so that the preparation can already use "two".
    EXPECT_EQ(log_->lines, (std::vector<std::string>{"A.OnFocusLost", "A.InjectParams", "A.Prepare",
                                                     "A.Show", "A.Shown", "A.OnFocused"}));
    EXPECT_EQ(second->Params()->text, "two");
}

TEST_F(ScreenSystemTest, CloseAllHidesEveryOrderAndEmitsNull) {
    const Core::ScreenKey a = AddScreen("A", kMain);
    const Core::ScreenKey b = AddScreen("B", kMain);
    const Core::ScreenKey c = AddScreen("C", kAlert);
    Start();
    std::shared_ptr<TestScreen> screenA = Show(a);
    Show(b);
    Show(c);
    // Holds true for an emission of null and false for one that carries a screen.
    std::vector<bool> emittedNull;
    Platform::Disposable subscription = system_->OnScreenChanged().Subscribe(
        [&](const std::shared_ptr<Core::IBaseScreen>& screen) { emittedNull.push_back(!screen); });
    log_->lines.clear();

    Await(system_->CloseAllScreens(std::vector<Core::OrderKey>{kAlert}));
    EXPECT_EQ(CurrentTitle(), "B");
    // Closing a whole order hides the screen first and takes the focus afterwards, the reverse of
    // closing a single screen, where OnFocusLost comes before Hide.
    EXPECT_LT(log_->IndexOf("C.Hidden"), log_->IndexOf("C.OnFocusLost"));
    // B's focus is checked one frame after the close has ended, so it may arrive in that frame.
    Frame();
    EXPECT_TRUE(log_->Has("B.OnFocused"));

    Await(system_->CloseAllScreens());
    EXPECT_EQ(system_->CurrentScreen(), nullptr);
    EXPECT_TRUE(log_->Has("A.Hide")) << "the hidden lower screen is closed too";
    EXPECT_EQ(system_->CachedCount(), 3U);
    // One null for each of the two calls. The first was emitted although B was still open
    // underneath, so a null here does not mean that no screen is left.
    EXPECT_EQ(emittedNull, (std::vector<bool>{true, true}));

    // An order key without an order fails, and the gate stays usable.
    Platform::Task<> bad =
        system_->CloseAllScreens(std::vector<Core::OrderKey>{Core::OrderKey("missing")});
    Seconds(0.1);
    ASSERT_TRUE(bad.IsCompleted());
    EXPECT_THROW(bad.Result(), std::out_of_range);
    EXPECT_EQ(Show(a), screenA);
}

TEST_F(ScreenSystemTest, CacheOnLoadMakesReferenceScreensOnePerFrame) {
    const Core::ScreenKey a = AddScreen("A", kMain);
    AddScreen("B", kAlert);
    Start();
    // Not awaited, because the counts between frames are the point: one screen is made within the
    // call, the second after one frame, and the task is over after one more.
    Platform::Task<> cache = system_->CacheOnLoad();
    EXPECT_EQ(system_->CachedCount(), 1U);
    Frame();
    EXPECT_EQ(system_->CachedCount(), 2U);
    Frame();
    EXPECT_TRUE(cache.IsCompleted());
    log_->lines.clear();
    Show(a);
    EXPECT_FALSE(log_->Has("A.Created"));
    // Showing A used up its cached copy, which leaves B.
    EXPECT_EQ(system_->CachedCount(), 1U);
}

}  // namespace
}  // namespace ScreensTests

namespace ScreensTests {
namespace {

// Stands in for the device's warning. The subject is public so that the test can fire it by
// calling OnNext.
class LowMemory final : public ILowMemorySignal {
public:
    Platform::Observable<void> OnLowMemory() const override { return signal.AsObservable(); }
    Platform::Subject<void> signal;
};

// A coroutine of its own that takes the prefab by value, so its frame owns a reference for as long
// as it runs. The loader lambda only calls it and need not be a coroutine itself, whose captures
// would have to outlive it.
Platform::Task<std::shared_ptr<Platform::Prefab>> Give(std::shared_ptr<Platform::Prefab> prefab) {
    co_return prefab;
}

TEST_F(ScreenSystemTest, LowMemoryReleasesCachedScreensOfTheAddressKindOnly) {
    std::shared_ptr<Platform::Node> view =
        Platform::Node::Create("Far", Platform::TransformKind::Rect);
    view->AddComponent<TestScreen>();
    std::shared_ptr<Platform::Prefab> prefab = Platform::Prefab::FromNode(*view, "Far");
    Platform::AssetCatalogue catalogue;
    catalogue.Add(Platform::AssetEntry{"screens/Far", "", "Far.json", "Prefab"});
    auto assets = std::make_shared<Platform::AssetManager>(std::move(catalogue));
    // The loader ignores the entry and hands out the prefab made above, so no file is read for the
    // address.
    assets->RegisterLoader<Platform::Prefab>(
        {"Prefab"}, [prefab](Platform::AssetEntry) { return Give(prefab); });
    const Core::ScreenKey far{"30000000-0000-4000-8000-000000000001"};
    // The screen loaded by address goes in first and Near is added beside it, which puts both
    // kinds in one cache for the release to choose from.
    screens_->SetScreens({std::make_shared<AddressableScreenElement>(
        far, "Far", kMain, Platform::AssetReference{"", "screens/Far"})});
    const Core::ScreenKey near = AddScreen("Near", kMain);
    auto lowMemory = std::make_shared<LowMemory>();
    Start([&](Platform::ContainerBuilder& builder) {
        builder.RegisterInstance(assets);
        builder.RegisterInstance(lowMemory).As<ILowMemorySignal>();
    });

    std::shared_ptr<TestScreen> farScreen = Show(far);
    ASSERT_NE(farScreen, nullptr);
    EXPECT_EQ(assets->TrackedInstanceCount(), 1U);
    std::shared_ptr<TestScreen> nearScreen = Show(near);
    Await(system_->CloseAllScreens());
    EXPECT_EQ(system_->CachedCount(), 2U);

    lowMemory->signal.OnNext();
    // No frame runs between the signal and these checks, so the release has to happen inside
    // OnNext: the cache drops from two to one, and the asset manager no longer tracks the
    // instance.
    EXPECT_EQ(system_->CachedCount(), 1U);
    EXPECT_EQ(assets->TrackedInstanceCount(), 0U);
    EXPECT_TRUE(farScreen->IsDestroyed());
    log_->lines.clear();
    // The test still holds the destroyed screen, so a new one cannot come to lie at the same
    // address and the comparison of pointers is reliable.
    EXPECT_NE(Show(far), farScreen) << "loaded again";
    EXPECT_TRUE(log_->Has("Far.Created"));
    EXPECT_EQ(Show(near), nearScreen) << "the reference kind stays cached";
}

}  // namespace
}  // namespace ScreensTests
