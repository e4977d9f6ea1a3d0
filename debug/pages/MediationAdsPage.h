#pragma once

#include <memory>
#include <string>

#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "platform/ads/IAdNetwork.h"

namespace ZazeZode::Modules::MediationAds::Debug {

// Opens the ad network's own test tools, closing the sheet that would cover them.
class MediationAdsPage final : public Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/AD_NETWORK";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

private:
    void CloseSheet();

    std::shared_ptr<Platform::IAdNetwork> network_;
};

}  // namespace ZazeZode::Modules::MediationAds::Debug
