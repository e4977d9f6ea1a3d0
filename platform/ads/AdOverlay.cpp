/*
 * Builds two screens under one canvas, the ad and the test tool report, then polls the network
 * each frame to switch and refresh them. The network is read in Update and holds no reference to
 * the overlay here. Button presses go the other way: each listener locks the weak network
 * reference and calls it, and the screens follow at a later Update. The raw node and component
 * pointers are filled by Build and BuildTools, which must both have run before the first Update.
 */
#include "platform/ads/AdOverlay.h"

#include <string>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/engine/RectTransform.h"

namespace Platform {

namespace {

constexpr ColorF kBackdrop{0.04f, 0.05f, 0.08f, 0.94f};
constexpr ColorF kPanel{0.16f, 0.38f, 0.70f, 1.0f};
constexpr ColorF kCloseFill{0.0f, 0.0f, 0.0f, 0.6f};
constexpr ColorF kText = ColorF::White();

// A child whose rect spans the anchors' box of the parent, inset by the offsets.
Node& AddRect(Node& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
              Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0}) {
    // The local shared_ptr ends with this call, so the returned reference relies on the parent
    // keeping the child alive.
    std::shared_ptr<Node> node = Node::Create(name, TransformKind::Rect);
    node->SetParent(&parent, false);
    RectTransform& rect = *node->GetRectTransform();
    rect.SetAnchorMin(anchorMin);
    // With equal anchors the offsets alone give the size. The ad's close button, anchored at the
    // top right corner with offsets -80 and -16 on both axes, is a 64 by 64 square set 16 in from
    // the top and the right.
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return *node;
}

CanvasImage& AddFill(Node& node, ColorF color, bool raycastTarget) {
    CanvasImage& image = node.AddComponent<CanvasImage>();
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

TextLabel& AddText(Node& node, std::string text, int fontSize) {
    TextLabel& label = node.AddComponent<TextLabel>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetBold(true);
    label.SetColor(kText);
    label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label.SetWrap(false);
    label.SetRichText(false);
    // Text takes no taps, so a label laid over a button leaves the press to that button.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

AdOverlay& AdOverlay::Create(Node& parent, std::weak_ptr<SimulatedAdNetwork> network) {
    std::shared_ptr<Node> root = Node::Create("[AdOverlay]", TransformKind::Rect);
    root->SetParent(&parent, false);
    Canvas& canvas = root->AddComponent<Canvas>();
    canvas.SetSortingOrder(SortingOrder);
    AdOverlay& overlay = root->AddComponent<AdOverlay>();
    // The listeners lock network_ when pressed, not when built, so a network that has gone makes a
    // press do nothing.
    overlay.network_ = std::move(network);
    overlay.Build();
    return overlay;
}

void AdOverlay::Build() {
    Node& screen = AddRect(GetNode(), "Ad", {0, 0}, {1, 1});
    adScreen_ = &screen;

    // The whole screen is the ad: a tap anywhere but the close button is a click on it.
    Node& backdrop = AddRect(screen, "Backdrop", {0, 0}, {1, 1});
    AddFill(backdrop, kBackdrop, true);
    ad_ = &backdrop.AddComponent<Button>();
    ad_->AddListener([this] {
        if (std::shared_ptr<SimulatedAdNetwork> network = network_.lock()) network->Click();
    });

    Node& panel = AddRect(screen, "Panel", {0.1f, 0.3f}, {0.9f, 0.7f});
    // Not a raycast target: a tap on the panel falls to the backdrop behind it and still counts as
    // a click on the ad.
    AddFill(panel, kPanel, false);
    AddText(AddRect(panel, "Title", {0, 0}, {1, 1}), "AD", 96);

    Node& countdown = AddRect(screen, "Countdown", {0, 1}, {0, 1}, {16, -80}, {96, -16});
    countdown_ = &AddText(countdown, "", 40);

    Node& close = AddRect(screen, "Close", {1, 1}, {1, 1}, {-80, -80}, {-16, -16});
    AddFill(close, kCloseFill, true);
    close_ = &close.AddComponent<Button>();
    close_->AddListener([this] {
        if (std::shared_ptr<SimulatedAdNetwork> network = network_.lock()) network->Close();
    });
    AddText(AddRect(close, "Label", {0, 0}, {1, 1}), "\u00d7", 48);

    // Only the child screens are switched off. The root that carries this component stays active,
    // so Update can go on watching for the next ad.
    screen.SetActive(false);
    BuildTools();
}

void AdOverlay::BuildTools() {
    Node& tools = AddRect(GetNode(), "Tools", {0, 0}, {1, 1});
    toolScreen_ = &tools;
    // No button sits on this backdrop. It takes the taps itself, so they don't reach the ad screen
    // while the report is open.
    AddFill(AddRect(tools, "Backdrop", {0, 0}, {1, 1}), kBackdrop, true);
    Node& panel = AddRect(tools, "Panel", {0.05f, 0.2f}, {0.95f, 0.8f});
    AddFill(panel, kPanel, false);
    toolTitle_ = &AddText(AddRect(panel, "Title", {0, 1}, {1, 1}, {16, -72}, {-16, -16}), "", 32);
    // The title ends 72 below the panel's top and the report starts at 88, which leaves a gap of
    // 16; change the two together.
    Node& report = AddRect(panel, "Report", {0, 0}, {1, 1}, {24, 24}, {-24, -88});
    toolReport_ = &AddText(report, "", 24);
    // Undoes the bold, centred, single-line style of AddText, since the report is a block of
    // several lines.
    toolReport_->SetBold(false);
    toolReport_->SetWrap(true);
    toolReport_->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
    Node& close = AddRect(tools, "Close", {1, 1}, {1, 1}, {-80, -80}, {-16, -16});
    AddFill(close, kCloseFill, true);
    toolClose_ = &close.AddComponent<Button>();
    toolClose_->AddListener([this] {
        if (std::shared_ptr<SimulatedAdNetwork> network = network_.lock()) network->CloseTestTool();
    });
    AddText(AddRect(close, "Label", {0, 0}, {1, 1}), "\u00d7", 48);
    tools.SetActive(false);
}

// Each screen is switched only when its state differs from the network's. Without a network both
// conditions are false, so both screens hide. The tool part comes first because the ad part
// returns early when nothing is shown, and the two screens can be open together.
void AdOverlay::Update(const FrameTime& /*time*/) {
    std::shared_ptr<SimulatedAdNetwork> network = network_.lock();
    const bool tool = network && network->OpenTestTool().has_value();
    if (toolScreen_->ActiveSelf() != tool) toolScreen_->SetActive(tool);
    if (tool) {
        toolTitle_->SetText(network->TestToolTitle());
        std::string report;
        // Rebuilt every frame, so a slot that goes from loading to loaded shows in the open report
        // at once.
        for (const std::string& line : network->TestToolReport()) report += line + "\n";
        toolReport_->SetText(std::move(report));
    }
    const bool showing = network && network->Showing().has_value();
    if (adScreen_->ActiveSelf() != showing) adScreen_->SetActive(showing);
    if (!showing) return;
    // Once paid the ad waits for its close; a tick says the reward is earned.
    const int secondsLeft = network->SecondsLeft();
    countdown_->SetText(network->Showing()->Finished ? "\u2713" : std::to_string(secondsLeft));
}

}  // namespace Platform
