/*
 * Builds two buttons that open the ad network's debugging screens and then close the sheet; with
 * no network in the scope they only close it.
 */
#include "debug/pages/MediationAdsPage.h"

#include "platform/debugsheet/DebugSheet.h"

namespace ZazeZode::Modules::MediationAds::Debug {

void MediationAdsPage::CloseSheet() {
    // The tools are the network's own screen; the sheet would cover them.
    if (Platform::DebugSheet* sheet = Sheet()) sheet->SetOpen(false);
}

void MediationAdsPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    // May come back empty, so the page also opens where no ad network is registered; both handlers
    // test the pointer before using it.
    network_ = resolver.ResolveOptional<Platform::IAdNetwork>();
}

Platform::Task<> MediationAdsPage::Initialize() {
    AddActionButton("Mediation Debugger", [this] {
        if (network_) network_->ShowMediationDebugger();
        CloseSheet();
    });
    AddActionButton("Creative Debugger", [this] {
        if (network_) network_->ShowCreativeDebugger();
        CloseSheet();
    });
    co_return;
}

}  // namespace ZazeZode::Modules::MediationAds::Debug
