// The purchase confirmation over the window: it covers the screen above everything, answers
// with the button pressed, closes itself, and speaks the player's language.

#include <gtest/gtest.h>

#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Button.h"
#include "platform/store/PurchaseOverlay.h"
#include "tests/platform/canvas/CanvasFixtures.h"

namespace {

using namespace Platform;

class PurchaseOverlayTest : public CanvasTests::CanvasWorld {
protected:
    StoreListing Listing() const {
        StoreListing listing;
        listing.Id = "gems";
        listing.Title = "Pouch of Crystals";
        listing.Description = "A pouch of crystals";
        listing.PriceText = "$4.99";
        return listing;
    }
};

TEST_F(PurchaseOverlayTest, EachButtonGivesItsAnswerAndClosesTheOverlay) {
    struct Case {
        const char* button;
        PurchaseOutcome outcome;
    };
    const Case cases[] = {{"Pay", PurchaseOutcome::Succeed},
                          {"Later", PurchaseOutcome::Pending},
                          {"Decline", PurchaseOutcome::Fail},
                          {"Cancel", PurchaseOutcome::Cancel}};
    PurchaseOverlay overlay(scenes_, "en-GB");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Task<PurchaseOutcome> answer = overlay.Ask(Listing());
        ASSERT_NE(overlay.Root(), nullptr);
        Node* button = overlay.Root()->Find(std::string("Panel/") + c.button);
        ASSERT_NE(button, nullptr);
        button->GetComponent<Button>()->Invoke();
        EXPECT_FALSE(answer.IsCompleted()) << "answered after the click has run";
        Frame();
        ASSERT_TRUE(answer.IsCompletedSuccessfully());
        EXPECT_EQ(answer.Result(), c.outcome);
        EXPECT_EQ(overlay.Root(), nullptr);
    }
}

TEST_F(PurchaseOverlayTest, ItDimsTheScreenUnderThePanelAndNamesTheProduct) {
    PurchaseOverlay overlay(scenes_, "en-GB");
    Task<PurchaseOutcome> answer = overlay.Ask(Listing());
    const Color background{0x20, 0x30, 0x40, 255};
    const Image frame = DrawFrame(background);
    const Color corner = frame.PixelAt(2, 2);
    EXPECT_LT(corner.b, background.b) << "the dim layer covers the corner";
    EXPECT_TRUE(CanvasTests::Near(frame.PixelAt(kWidth / 2, kHeight / 2 - 30),
                                  Color{247, 247, 250, 255}, 6))
        << "the panel is in the middle";
    auto text = [&](const char* path) {
        return overlay.Root()->Find(path)->GetComponent<TextLabel>()->Text();
    };
    EXPECT_EQ(text("Panel/Title"), "Pouch of Crystals");
    EXPECT_EQ(text("Panel/Price"), "$4.99");
    EXPECT_EQ(text("Panel/Pay/Label"), "Buy");
}

TEST_F(PurchaseOverlayTest, ARussianLocaleGetsRussianButtons) {
    PurchaseOverlay overlay(scenes_, "ru-RU");
    Task<PurchaseOutcome> answer = overlay.Ask(Listing());
    auto text = [&](const char* path) {
        return overlay.Root()->Find(path)->GetComponent<TextLabel>()->Text();
    };
    EXPECT_EQ(text("Panel/Heading"), "Тестовый магазин");
    EXPECT_EQ(text("Panel/Pay/Label"), "Купить");
    EXPECT_EQ(text("Panel/Cancel/Label"), "Отмена");
}

TEST_F(PurchaseOverlayTest, WithoutScenesAPurchaseIsCancelled) {
    std::weak_ptr<SceneManager> gone;
    PurchaseOverlay overlay(gone, "en-GB");
    Task<PurchaseOutcome> answer = overlay.Ask(Listing());
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_EQ(answer.Result(), PurchaseOutcome::Cancel);
}

}  // namespace
