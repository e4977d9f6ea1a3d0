#pragma once
// The simulated ad network's screen: while an ad is shown, a full-screen canvas above every
// other (a dark backdrop that counts as the ad, a panel, the seconds left and a close button)
// drawn in the window and in headless frames alike. A tap on the ad reports a click; the close
// button closes the ad, before its time or after. While one of the network's test tools is
// open, a second screen shows its report over everything, until its own close button. The
// texts are the network's own, not the game's to translate.

#include <memory>

#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/types/TypeName.h"

namespace Platform {

class SimulatedAdNetwork;

class AdOverlay final : public Component {
    BUNKER_TYPE("Platform", AdOverlay, "Platform")

public:
    static constexpr int SortingOrder = 30000;

    // Builds the overlay's nodes under parent and follows the network from then on.
    static AdOverlay& Create(Node& parent, std::weak_ptr<SimulatedAdNetwork> network);

    // Active while an ad is on screen.
    Node& AdScreen() const { return *adScreen_; }
    const TextLabel& Countdown() const { return *countdown_; }
    Button& CloseButton() const { return *close_; }
    Button& AdButton() const { return *ad_; }
    // Active while a test tool is open.
    Node& ToolScreen() const { return *toolScreen_; }
    const TextLabel& ToolReport() const { return *toolReport_; }
    Button& ToolCloseButton() const { return *toolClose_; }

protected:
    void Update(const FrameTime& time) override;

private:
    void Build();
    void BuildTools();

    std::weak_ptr<SimulatedAdNetwork> network_;
    Node* adScreen_ = nullptr;
    TextLabel* countdown_ = nullptr;
    Button* close_ = nullptr;
    Button* ad_ = nullptr;
    Node* toolScreen_ = nullptr;
    TextLabel* toolTitle_ = nullptr;
    TextLabel* toolReport_ = nullptr;
    Button* toolClose_ = nullptr;
};

}  // namespace Platform
