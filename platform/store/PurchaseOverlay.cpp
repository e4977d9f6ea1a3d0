/*
 * Shows a purchase as a canvas overlay and turns the clicked button into the store's answer. Ask
 * builds the node tree, then waits on a completion source that the buttons share. A click
 * schedules its outcome for the next frame, after which Ask resumes, removes the tree and returns
 * the outcome. The persistent scene holds the nodes, while root_ only observes them, so closing
 * works even when the tree has already gone.
 */
#include "platform/store/PurchaseOverlay.h"

#include <utility>

#include "platform/async/MainLoop.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Button.h"
#include "platform/engine/RectTransform.h"

namespace Platform {

namespace {

struct Texts {
    const char* heading;
    const char* pay;
    const char* later;
    const char* decline;
    const char* cancel;
};

// The texts are matched by position, so they must keep the member order of Texts: heading, pay,
// later, decline, cancel.
constexpr Texts kEnglish{"Test store", "Buy", "Pay later", "Decline payment", "Cancel"};
constexpr Texts kRussian{"Тестовый магазин", "Купить", "Оплатить позже", "Отклонить оплату",
                         "Отмена"};

constexpr ColorF kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr ColorF kPanel{0.97f, 0.97f, 0.98f, 1.0f};
constexpr ColorF kInk{0.12f, 0.13f, 0.16f, 1.0f};
constexpr ColorF kMuted{0.38f, 0.40f, 0.45f, 1.0f};
constexpr ColorF kPay{0.10f, 0.55f, 0.30f, 1.0f};
constexpr ColorF kOther{0.85f, 0.86f, 0.89f, 1.0f};

// A child rect between the anchors, inset by the offsets (left, bottom, right, top).
Node& AddRect(Node& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
              Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
    // The returned reference outlives this local pointer, so the node has to be attached to its
    // parent before the function returns.
    std::shared_ptr<Node> node = Node::Create(name, TransformKind::Rect);
    node->SetParent(&parent, false);
    RectTransform& rect = *node->GetRectTransform();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return *node;
}

TextLabel& AddText(Node& parent, const std::string& name, std::string text, int size, ColorF color,
                   Vector2 anchorMin, Vector2 anchorMax, bool bold = false) {
    // The right offset is negative because it moves the edge inwards. In the panel, 0.88 of 540
    // units or 475.2 wide, the text gets 427.2.
    Node& node = AddRect(parent, name, anchorMin, anchorMax, {24, 0}, {-24, 0});
    TextLabel& label = node.AddComponent<TextLabel>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetBold(bold);
    label.SetColor(color);
    // Listing texts are shown as written, with no markup read from them.
    label.SetRichText(false);
    // The label lies over its button, so it must not take the pointer from the graphic beneath.
    label.SetRaycastTarget(false);
    label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    return label;
}

}  // namespace

// rfind with position 0 tests only the start of the locale: "ru" and "ru-RU" pick the Russian
// texts, "en-US" the English ones.
PurchaseOverlay::PurchaseOverlay(std::weak_ptr<SceneManager> scenes, std::string locale)
    : scenes_(std::move(scenes)), russian_(locale.rfind("ru", 0) == 0) {}

PurchaseOverlay::~PurchaseOverlay() {
    Close();
}

Task<PurchaseOutcome> PurchaseOverlay::Ask(const StoreListing& listing) {
    CompletionSource<PurchaseOutcome> answer;
    // Build uses the scene manager without testing it, so the case where it is gone must be
    // settled before that call.
    if (scenes_.expired()) co_return PurchaseOutcome::Cancel;
    // Build and the button listeners take copies of the source; the wait below relies on them all
    // completing the same task.
    Build(listing, answer);
    const PurchaseOutcome outcome = co_await answer.GetTask();
    Close();
    co_return outcome;
}

// Can be called repeatedly: once the root is gone, lock gives null and nothing is destroyed.
void PurchaseOverlay::Close() {
    if (std::shared_ptr<Node> root = root_.lock()) Destroy(*root);
    root_.reset();
}

void PurchaseOverlay::Build(const StoreListing& listing, CompletionSource<PurchaseOutcome> answer) {
    // root_ tracks a single tree, so an earlier one is removed before its pointer is replaced.
    Close();
    const Texts& texts = russian_ ? kRussian : kEnglish;
    std::shared_ptr<SceneManager> scenes = scenes_.lock();
    std::shared_ptr<Node> root = Node::Create("[PurchaseOverlay]", TransformKind::Rect);
    root->AddComponent<Canvas>().SetSortingOrder(SortingOrder);
    // Laid out for a portrait phone screen, scaled to the window by its width.
    CanvasScaler& scaler = root->AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({540, 960});
    // The dim layer takes every touch, so nothing under the overlay reacts.
    AddRect(*root, "Dim", {0, 0}, {1, 1}).AddComponent<CanvasImage>().SetColor(kDim);

    Node& panel = AddRect(*root, "Panel", {0.06f, 0.28f}, {0.94f, 0.72f});
    panel.AddComponent<CanvasImage>().SetColor(kPanel);
    AddText(panel, "Heading", texts.heading, 20, kMuted, {0, 0.86f}, {1, 0.98f});
    AddText(panel, "Title", listing.Title, 30, kInk, {0, 0.72f}, {1, 0.86f}, true);
    AddText(panel, "Description", listing.Description, 20, kMuted, {0, 0.60f}, {1, 0.72f});
    AddText(panel, "Price", listing.PriceText, 34, kInk, {0, 0.48f}, {1, 0.60f}, true);

    struct Choice {
        const char* name;
        const char* text;
        PurchaseOutcome outcome;
        Vector2 anchorMin;
        Vector2 anchorMax;
    };
    // Anchors are fractions of the panel, counted from the bottom left. Later ends at 0.49 and
    // Decline starts at 0.51, so they share a row with a narrow gap.
    const Choice choices[] = {
        {"Pay", texts.pay, PurchaseOutcome::Succeed, {0.05f, 0.30f}, {0.95f, 0.45f}},
        {"Later", texts.later, PurchaseOutcome::Pending, {0.05f, 0.16f}, {0.49f, 0.28f}},
        {"Decline", texts.decline, PurchaseOutcome::Fail, {0.51f, 0.16f}, {0.95f, 0.28f}},
        {"Cancel", texts.cancel, PurchaseOutcome::Cancel, {0.05f, 0.03f}, {0.95f, 0.14f}},
    };
    for (const Choice& choice : choices) {
        Node& node = AddRect(panel, choice.name, choice.anchorMin, choice.anchorMax);
        CanvasImage& image = node.AddComponent<CanvasImage>();
        const bool pay = choice.outcome == PurchaseOutcome::Succeed;
        image.SetColor(pay ? kPay : kOther);
        Button& button = node.AddComponent<Button>();
        button.SetTargetGraphic(&image);
        // Answered at the next frame: the answer closes the overlay, and the click is still
        // running inside it.
        button.AddListener([answer, outcome = choice.outcome] {
            // Two clicks within one frame schedule two answers; TrySetResult lets the first stand
            // and ignores the second.
            MainLoop::Current().ScheduleNextFrame(
                [answer, outcome]() mutable { answer.TrySetResult(outcome); });
        });
        AddText(node, "Label", choice.text, pay ? 26 : 20, pay ? ColorF::White() : kInk, {0, 0},
                {1, 1}, pay);
    }
    // From here the scene keeps the tree alive; without this step it would go with the local
    // pointer when Build returns.
    root->MoveToScene(scenes->PersistentScene());
    root_ = root;
}

}  // namespace Platform
