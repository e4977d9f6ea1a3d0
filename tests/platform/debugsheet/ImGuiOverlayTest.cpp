// The ImGui overlay with a debug sheet on the headless surface, as the program runs it each
// frame: input taken before the game reads it, one ImGui frame, then the drawing over the
// scene. Checks what reaches ImGui and what the game still gets, and what is drawn.

#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/debugsheet/DebugSheet.h"
#include "platform/debugsheet/ImGuiOverlay.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogCapture.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "tests/support/LoopFixture.h"

namespace {

using Platform::InputEvent;
using Platform::InputEventKind;
using Platform::InputKey;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Joins the input queue, the overlay and the sheet to a software backend, so one call to Frame()
// stands for one turn of the program's loop.
class ImGuiOverlayTest : public TestSupport::LoopTest {
protected:
    ImGuiOverlayTest() {
        std::string error;
        auto surface = Platform::SoftwareSurface::Create(kWidth, kHeight, error);
        backend_ = std::make_unique<Platform::SdlRenderBackend>(std::move(surface));
        overlay_ = std::make_shared<Platform::ImGuiOverlay>(
            *backend_, Platform::Vector2{float(kWidth), float(kHeight)}, input_);
        Platform::ContainerBuilder builder;
        // The overlay is registered so that the sheet can get it from the container passed to
        // Inject below. The container must therefore be built first.
        builder.RegisterInstance(overlay_);
        container_ = builder.Build();
        node_->MoveToScene(scenes_.PersistentScene());
        sheet_ = &node_->AddComponent<Platform::DebugSheet>();
        sheet_->Inject(*container_);
    }
    ~ImGuiOverlayTest() override {
        // The node goes first, while the overlay and the container still exist, so the sheet can
        // shut down with everything it was given in place.
        Platform::Destroy(*node_);
        container_->Dispose();
    }

    // One frame: what the game reads of the queue this frame comes back.
    std::vector<InputEvent> Frame() {
        // The overlay gets the queue first and takes out what belongs to it. What the loop below
        // still finds is what the game would read.
        overlay_->TakeInput(input_->Queue());
        std::vector<InputEvent> forGame;
        while (!input_->Queue().Empty()) {
            forGame.push_back(input_->Queue().Front());
            input_->Queue().Pop();
        }
        // The tick runs the ImGui frame, and Draw then puts the result in the list. A change made
        // during a tick may therefore show only in the next frame's picture.
        overlay_->Tick(1.0 / 60.0);
        Platform::DrawList list;
        overlay_->Draw(list);
        backend_->BeginFrame();
        backend_->Submit(list);
        backend_->Present();
        return forGame;
    }
    // A press and release at a pixel (from the top-left), as the window code queues them.
    void Tap(float x, float y, int pointer = 0) {
        // Input counts y up from the bottom, so the row is turned over, and the halves aim at the
        // pixel's centre. Row 100 becomes 960 - 100 - 0.5 = 859.5.
        const Platform::Vector2 point{x + 0.5f, kHeight - y - 0.5f};
        input_->Queue().Push(InputEvent::Pointer(InputEventKind::PointerDown, pointer, point));
        input_->Queue().Push(InputEvent::Pointer(InputEventKind::PointerUp, pointer, point));
    }
    void TapCell(int cellId) {
        // The rectangle comes from a cell that was drawn, so the sheet must be open and have run a
        // frame before this is called. A failed ASSERT leaves only this helper, and the test
        // itself goes on.
        std::optional<Platform::RectF> rect = sheet_->CellRect(cellId);
        ASSERT_TRUE(rect) << "cell " << cellId << " was not drawn";
        Tap(rect->x + rect->width * 0.5f, rect->y + rect->height * 0.5f);
    }
    void Key(InputKey key) {
        InputEvent pressed;
        pressed.kind = InputEventKind::Key;
        pressed.key = key;
        input_->Queue().Push(pressed);
    }
    Platform::Color PixelAt(int x, int y) { return backend_->ReadLastFrame()->PixelAt(x, y); }

    std::shared_ptr<Platform::Input> input_ = std::make_shared<Platform::Input>();
    std::unique_ptr<Platform::SdlRenderBackend> backend_;
    std::shared_ptr<Platform::ImGuiOverlay> overlay_;
    std::shared_ptr<Platform::Container> container_;
    Platform::SceneManager scenes_;
    std::shared_ptr<Platform::Node> node_ = Platform::Node::Create("menu");
    Platform::DebugSheet* sheet_ = nullptr;
};

TEST_F(ImGuiOverlayTest, TheFloatingButtonTakesItsTapAndOpensTheSheetWhileOtherTapsReachTheGame) {
    EXPECT_TRUE(Frame().empty());
    // The place is taken from the view's own function, so the test follows the button if its
    // layout changes.
    const Platform::RectF button = Platform::DebugSheetView::FloatingButtonRect(kWidth, kHeight);
    const Platform::Color drawn =
        PixelAt(int(button.x + button.width / 2), int(button.y + button.height / 2));
    EXPECT_GT(drawn.r, 150) << "the orange button, got " << drawn.ToHex();

    Tap(100.0f, 100.0f);
    const std::vector<InputEvent> passed = Frame();
    ASSERT_EQ(passed.size(), 2U) << "a tap away from the sheet is the game's";
    EXPECT_EQ(passed[0].kind, InputEventKind::PointerDown);

    // Press and release are queued together but take two frames: the first handles the press, the
    // second the release that opens the sheet.
    Tap(button.x + 10.0f, button.y + 30.0f);
    EXPECT_TRUE(Frame().empty()) << "the press is ImGui's";
    EXPECT_FALSE(sheet_->IsOpen());
    EXPECT_TRUE(overlay_->HoldsPointer());
    EXPECT_TRUE(Frame().empty()) << "its release waited a frame and is ImGui's too";
    EXPECT_TRUE(sheet_->IsOpen());
    EXPECT_FALSE(overlay_->HoldsPointer());
    // The sheet opened during the last tick, so one more frame is run before the panel's pixels
    // are read.
    Frame();
    const Platform::Color panel = PixelAt(kWidth / 2, kHeight - 20);
    EXPECT_LT(panel.r, 60) << "the sheet's dark panel, got " << panel.ToHex();
    EXPECT_EQ(PixelAt(kWidth / 2, 40), (Platform::Color{0, 0, 0, 255})) << "above it, nothing";
}

TEST_F(ImGuiOverlayTest, TappedCellsActAndF1TogglesTheSheetWithoutReachingTheGame) {
    Platform::DebugSheetPage& page = sheet_->InitialPage();
    int presses = 0;
    const int button = page.AddButton("Press me");
    Platform::Disposable counting = page.FindCell(button)->clicked.Subscribe([&] { ++presses; });

    Key(InputKey::F1);
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(sheet_->IsOpen());
    // Runs a frame with the sheet open so that the button has a rectangle for TapCell to aim at.
    Frame();
    TapCell(button);
    // One frame is for the press and one for the release. The count of 1 shows that the pair acts
    // once.
    Frame();
    Frame();
    EXPECT_EQ(presses, 1);

    Key(InputKey::F2);
    // F1 is queued behind F2, so the overlay must look past a key it does not want, and leave that
    // key in the queue.
    Key(InputKey::F1);
    const std::vector<InputEvent> passed = Frame();
    ASSERT_EQ(passed.size(), 1U);
    EXPECT_EQ(passed[0].key, InputKey::F2) << "other shortcuts stay the game's";
    EXPECT_FALSE(sheet_->IsOpen());
}

TEST_F(ImGuiOverlayTest, TheWheelScrollsTheSheetUnderTheMouseAndHoverLightsACell) {
    Platform::DebugSheetPage& page = sheet_->InitialPage();
    std::vector<int> buttons;
    // Sixty rows are more than the sheet can show at once, which gives the wheel something to
    // scroll.
    for (int i = 0; i < 60; ++i) buttons.push_back(page.AddButton("Row " + std::to_string(i)));
    Key(InputKey::F1);
    Frame();
    Frame();
    const std::optional<Platform::RectF> top = sheet_->CellRect(buttons[0]);
    ASSERT_TRUE(top);
    // Turns the middle of a drawn rectangle, measured from the top, into an input point measured
    // from the bottom.
    const auto at = [](const Platform::RectF& rect) {
        return Platform::Vector2{rect.x + rect.width * 0.5f,
                                 kHeight - (rect.y + rect.height * 0.5f)};
    };

    // Hovering a cell lights it without pressing it; the game sees the hover too.
    const int x = int(top->x + top->width - 10.0f);
    const int y = int(top->y + top->height * 0.5f);
    // The pixel is read before the hover, as the colour to compare with. It lies 10 pixels inside
    // the cell's right edge, away from the start of the row.
    const Platform::Color plain = PixelAt(x, y);
    input_->Queue().Push(InputEvent::Pointer(InputEventKind::Hover, 0, at(*top)));
    const std::vector<InputEvent> hovered = Frame();
    ASSERT_EQ(hovered.size(), 1U);
    EXPECT_EQ(hovered[0].kind, InputEventKind::Hover);
    Frame();
    EXPECT_NE(PixelAt(x, y), plain) << "the hovered cell is drawn lit";

    // Turned over the sheet, the wheel scrolls its cells and stays the overlay's.
    input_->Queue().Push(InputEvent::Wheel(at(*top), {0.0f, -3.0f}));
    EXPECT_TRUE(Frame().empty());
    Frame();
    const std::optional<Platform::RectF> scrolled = sheet_->CellRect(buttons[0]);
    ASSERT_TRUE(scrolled);
    EXPECT_LT(scrolled->y, top->y - 50.0f) << "the cells moved up";
    // Ten steps back are more than the three steps down, so the scroll must stop at the top. That
    // is why the position can be compared exactly.
    input_->Queue().Push(InputEvent::Wheel(at(*top), {0.0f, 10.0f}));
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(sheet_->CellRect(buttons[0])->y, top->y) << "and back to the top";

    // Away from the sheet it is the game's.
    input_->Queue().Push(InputEvent::Wheel({float(kWidth) / 2.0f, kHeight - 20.0f}, {0.0f, 1.0f}));
    // Height kHeight - 20 counts from the bottom, so the point is 20 pixels below the screen's top
    // edge, above the sheet.
    const std::vector<InputEvent> passed = Frame();
    ASSERT_EQ(passed.size(), 1U);
    EXPECT_EQ(passed[0].kind, InputEventKind::Wheel);
}

TEST_F(ImGuiOverlayTest, AFocusedFieldTakesTypedTextAndEditingKeysAndHoldsTextInputOn) {
    Platform::DebugSheetPage& page = sheet_->InitialPage();
    const int field = page.AddInputField("Count", "", Platform::DebugInputContent::DecimalNumber);
    sheet_->SetOpen(true);
    Frame();
    InputEvent typed;
    typed.kind = InputEventKind::Text;
    typed.text = "7";
    input_->Queue().Push(typed);
    // An open sheet alone does not claim typing. The text must reach the game until a field has
    // the focus.
    ASSERT_EQ(Frame().size(), 1U) << "typing before a field is focused is the game's";

    const Platform::RectF rect = *sheet_->CellRect(field);
    // The tap aims 10 pixels above the cell's lower edge instead of its middle, because it has to
    // land on the box that takes the text.
    Tap(rect.x + rect.width / 2, rect.y + rect.height - 10.0f);
    Frame();
    Frame();
    EXPECT_TRUE(overlay_->WantsText());
    EXPECT_TRUE(input_->TextInputActive()) << "so the window delivers keys and text";
    typed.text = "42";
    input_->Queue().Push(typed);
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(page.FindCell(field)->input, "42");
    Key(InputKey::Backspace);
    // Both presses are kept from the game in the same frame, but only the first acts at once, so
    // "42" becomes "4".
    Key(InputKey::Backspace);
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(page.FindCell(field)->input, "4") << "the same key again waits for a frame up";
    // This frame sees the key as released and changes nothing. The next one applies the second
    // press and empties the field.
    Frame();
    EXPECT_EQ(page.FindCell(field)->input, "4");
    Frame();
    EXPECT_EQ(page.FindCell(field)->input, "");

    sheet_->SetOpen(false);
    // The field is no longer drawn once the sheet is closed. After these frames the overlay must
    // have stopped asking for text input.
    Frame();
    Frame();
    EXPECT_FALSE(input_->TextInputActive()) << "given back once nothing types";
}

// A client that fails halfway through its window.
class FailingClient final : public Platform::IImGuiClient {
public:
    void DrawImGui(Platform::ImGuiOverlay&, float, float) override {
        // The window is begun but never ended, because the exception below leaves first. The
        // overlay has to close it itself for the ImGui frame to finish.
        ImGui::Begin("half");
        ImGui::TextUnformatted("drawn so far");
        throw std::runtime_error("broken page");
    }
    // Claims no part of the screen, so this client does not affect who gets the input.
    bool Covers(float, float) const override { return false; }
};

TEST_F(ImGuiOverlayTest, AClientThatFailsMidFrameIsLoggedAndTheFramesGoOn) {
    Platform::LogCapture log;
    FailingClient failing;
    overlay_->AddClient(failing);
    sheet_->SetOpen(true);
    Frame();
    // The second frame shows that the first failure left ImGui in a state from which a new frame
    // can start.
    Frame();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "A client's frame failed: broken page"));
    const Platform::Color panel = PixelAt(kWidth / 2, kHeight - 20);
    EXPECT_LT(panel.r, 60) << "the sheet after it still draws, got " << panel.ToHex();
    // The overlay was given a reference to a local object, so it must let go of it before the test
    // ends and the object is gone.
    overlay_->RemoveClient(failing);
}

}  // namespace
