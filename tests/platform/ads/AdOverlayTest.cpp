// The simulated ad network's overlay: drawn above everything while an ad is on screen, with
// the seconds left; a tap on the ad is a click, the close button closes it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdOverlay.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/canvas/CanvasImage.h"
#include "tests/platform/canvas/PointerFixture.h"

namespace {

using namespace Platform;

// Puts the simulated network's overlay over a game canvas and checks it by pixels, by its
// countdown text and by who receives each tap. The constructor sets callbacks, attaches the
// overlay, initialises the network and loads one rewarded ad, so a test can call ShowAd at once.
// The ad callbacks and the game's button write to one journal, which therefore shows both the
// receiver and the order of the taps.
constexpr const char* kUnit = "unit";
constexpr Color kBackground{0x20, 0x30, 0x40, 255};

class AdOverlayTest : public CanvasTests::PointerWorld {
protected:
    AdOverlayTest() {
        SimulatedAdsSettings settings;
        // Keeps a finished ad on screen, so the mark that replaces the countdown can be seen.
        settings.CloseWhenFinished = false;
        network_ = std::make_shared<SimulatedAdNetwork>(settings);
        AdCallbacks callbacks;
        callbacks.Clicked = [this](const std::string&, const AdInfo&) {
            journal_.push_back("clicked");
        };
        callbacks.Hidden = [this](const std::string&, const AdInfo&) {
            journal_.push_back("hidden");
        };
        network_->SetCallbacks(AdFormat::Rewarded, callbacks);
        root_ = Node::Create("[Framework]");
        root_->MoveToScene(*scene_);
        // A game screen under the overlay.
        Node& game = AddCanvas("Game");
        Node& button = AddImage(game, "Button", 0, 0, kWidth, kHeight);
        // Pure green over the whole canvas: a pixel tells whether the game is visible, and a tap
        // at any point reaches it when nothing lies above.
        button.GetComponent<CanvasImage>()->SetColor({0, 1, 0, 1});
        button.AddComponent<Button>().AddListener([this] { journal_.push_back("game"); });
        network_->AttachOverlay(*root_);
        // Attached a second time on purpose; the root must still end up with one child.
        network_->AttachOverlay(*root_);
        overlay_ = root_->GetComponentInChildren<AdOverlay>(true);
        network_->Initialize("key");
        // The network has to finish initialising before the load, because it ignores earlier
        // loads.
        Frames(2);
        network_->LoadAd(AdFormat::Rewarded, kUnit);
        Frames(4);
    }

    std::shared_ptr<SimulatedAdNetwork> network_;
    std::shared_ptr<Node> root_;
    AdOverlay* overlay_ = nullptr;
    std::vector<std::string> journal_;
};

TEST_F(AdOverlayTest, TheOverlayCoversTheScreenOnlyWhileAnAdIsShown) {
    ASSERT_NE(overlay_, nullptr);
    EXPECT_EQ(root_->ChildCount(), 1U) << "one overlay per network";
    Image before = DrawFrame(kBackground);
    EXPECT_TRUE(CanvasTests::Near(before.PixelAt(120, 160), {0, 255, 0, 255}, 2));
    EXPECT_FALSE(overlay_->AdScreen().ActiveSelf());

    network_->ShowAd(AdFormat::Rewarded, kUnit);
    Image shown = DrawFrame(kBackground);
    EXPECT_TRUE(overlay_->AdScreen().ActiveInHierarchy());
    EXPECT_EQ(overlay_->Countdown().Text(), "5");
    // The panel in the middle, the dark backdrop over the game at the edge.
    const Color panel = shown.PixelAt(120, 160);
    // The game's green has equal blue and red (0 and 0), so this can hold only if something else
    // is drawn there.
    EXPECT_GT(panel.b, panel.r);
    const Color edge = shown.PixelAt(4, 300);
    // Undimmed, the game would give 255 here.
    EXPECT_LT(edge.g, 40);

    Frames(12);
    DrawFrame(kBackground);
    EXPECT_EQ(overlay_->Countdown().Text(), "2");
    Frames(8);
    DrawFrame(kBackground);
    EXPECT_EQ(overlay_->Countdown().Text(), "\u2713") << "paid, waiting for its close";
}

TEST_F(AdOverlayTest, ATapOnTheAdIsAClickAndTheCloseButtonClosesIt) {
    network_->ShowAd(AdFormat::Rewarded, kUnit);
    // Gives the overlay a frame to appear before it is tapped.
    Step();
    Tap(120, 160);
    EXPECT_EQ(journal_, std::vector<std::string>{"clicked"}) << "the game below gets nothing";
    Tap(192, 272);
    EXPECT_EQ(journal_, (std::vector<std::string>{"clicked", "hidden"}));
    Step();
    EXPECT_FALSE(overlay_->AdScreen().ActiveSelf());
    // The same point as the first tap, which now reaches the game.
    Tap(120, 160);
    EXPECT_EQ(journal_, (std::vector<std::string>{"clicked", "hidden", "game"}));
}

}  // namespace
