// The ad network page opens the simulated network's test tools, whose reports tell its state.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "debug/pages/MediationAdsPage.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/debug/PageDriver.h"
#include "tests/support/LoopFixture.h"

namespace DebugTests {
namespace {

using ZazeZode::Modules::MediationAds::Debug::MediationAdsPage;
using Tool = Platform::SimulatedAdNetwork::TestTool;

// The simulated network moves on as frames pass, so the test needs the loop fixture to decide how
// far a load has come when a report is read.
class MediationAdsPageTest : public TestSupport::LoopTest {};

TEST_F(MediationAdsPageTest, EachButtonOpensItsToolWithTheNetworksState) {
    auto network = std::make_shared<Platform::SimulatedAdNetwork>();
    Platform::ContainerBuilder builder;
    // The cast registers the network as IAdNetwork, while the test keeps the concrete type to ask
    // which tool is open and what it reports.
    builder.RegisterInstance(std::static_pointer_cast<Platform::IAdNetwork>(network));
    std::shared_ptr<Platform::Container> container = builder.Build();
    auto page = OpenPage<MediationAdsPage>(*container);
    EXPECT_EQ(CellTexts(*page),
              (std::vector<std::string>{"Mediation Debugger", "Creative Debugger"}));

    network->Initialize("key");
    Frames(4);
    // No frame runs between this load and the report below, which is why the ad must still read as
    // loading.
    network->LoadAd(Platform::AdFormat::Rewarded, "unit-1");
    Press(*page, "Mediation Debugger");
    ASSERT_EQ(network->OpenTestTool(), Tool::Mediation);
    EXPECT_EQ(network->TestToolTitle(), "Mediation Debugger");
    const std::vector<std::string> report = network->TestToolReport();
    EXPECT_EQ(report.at(1), "Initialised: yes");
    EXPECT_EQ(report.back(), "Rewarded unit-1: loading");

    // The first tool was not closed, so opening the second has to take its place.
    Press(*page, "Creative Debugger");
    EXPECT_EQ(network->OpenTestTool(), Tool::Creative);
    EXPECT_EQ(network->TestToolReport(), (std::vector<std::string>{"No ad has been shown yet"}));
    // Eight frames are enough for the load to finish, so that the ad can be shown.
    Frames(8);
    network->ShowAd(Platform::AdFormat::Rewarded, "unit-1");
    // The tool stayed open while the ad was shown: its report follows the network and isn't fixed
    // at opening.
    EXPECT_EQ(network->TestToolReport().at(0), "Creative: creative-1");
    network->CloseTestTool();
    EXPECT_FALSE(network->OpenTestTool());
    container->Dispose();
}

}  // namespace
}  // namespace DebugTests
