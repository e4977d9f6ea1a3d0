#pragma once
// Energy restoration and the refills over the economy fixture: a board of twelve slots with
// its item registry standing in for the board, a screen system that records its shows, and
// design data of its own. The bunker restores the first energy from the start (5 every 60
// s), the second and the third with the second energy's feature (only the first of the two
// rows counts), and the first again with the third energy's feature. On the board a dog
// restores 5 of the first energy every 60 s, a cat 1 of the first every 10 s and 2 of the
// second every 20 s; a rock restores nothing.

#include <memory>
#include <string>
#include <vector>

#include "game/data/energy/RestoreEnergyConfig.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/economy/restoration/BunkerEnergyRestoration.h"
#include "game/economy/restoration/EnergyAdsRestorationManager.h"
#include "game/economy/restoration/EnergyAdsRestorationState.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "game/economy/restoration/EnergyRestorationState.h"
#include "tests/game/economy/BoardDouble.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/support/RecordingScreenSystem.h"

namespace Tarnwell::Game::Economy::Tests {

namespace Items {
inline const std::string Dog = "dog", Cat = "cat", Rock = "rock";
}  // namespace Items

inline std::string RestorationEntry(const std::string& energy, int count, int time) {
    return R"({"Key": {"value": ")" + energy + R"("}, "Count": )" + std::to_string(count) +
           R"(, "Time": )" + std::to_string(time) + "}";
}

inline std::string RestoringItemsText() {
    using namespace Data;
    auto row = [](const std::string& id, const std::string& entries) {
        std::string text = R"({"Id": ")" + id + R"(", "Prefix": "Item/", "Title": ")" + id +
                           R"(", "components": [)";
        if (!entries.empty()) {
            text += R"({"$type": "ZazeZode.Game.EnergyRestorationComponent, ZazeZode.Game",
                        "EnergyRestorationDatas": [)" +
                    entries + "]}";
        }
        return text + "]}";
    };
    return R"({"config": {}, "data": [)" + row(Items::Dog, RestorationEntry(One, 5, 60)) + ", " +
           row(Items::Cat, RestorationEntry(One, 1, 10) + ", " + RestorationEntry(Two, 2, 20)) +
           ", " + row(Items::Rock, "") + "]}";
}

inline std::string BunkerRow(const std::string& condition, const std::string& energy, int count,
                             int time) {
    return R"({"OpenConditionKey": {"value": ")" + condition + R"("}, "EnergyRestorationData": )" +
           RestorationEntry(energy, count, time) + "}";
}

inline std::string BunkerRestorationsText() {
    using namespace Data;
    return R"({"EnergyRestorations": [)" + BunkerRow("", One, 5, 60) + ", " +
           BunkerRow(OpenTwo, Two, 3, 30) + ", " + BunkerRow(OpenTwo, Three, 9, 90) + ", " +
           BunkerRow(OpenThree, One, 7, 100) + "]}";
}

class RestorationTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        merge->LoadFromJSON(RestoringItemsText());
        ASSERT_TRUE(Run(merge->Init()).Success());
        progression->LoadFromJSON(BunkerRestorationsText());
        restoreConfig->LoadFromJSON(R"({"AdsLimit": 2, "FreeRestoreCount": 1, "StartPrice":
            {"$type": "ZazeZode.Game.Currency, ZazeZode.Game",
             "CurrencyKey": {"value": "hard"}, "Amount": 10}})");
    }

    // A fresh game with the restoration services; see EconomyTest::Start.
    void StartGame(const SavedStates& saved = {}, bool postInit = true) {
        Start(saved, postInit, [this](Platform::ContainerBuilder& builder) {
            board = std::make_shared<BoardDouble>(merge);
            screens = std::make_shared<TestSupport::RecordingScreenSystem>();
            builder.RegisterInstance(merge);
            builder.RegisterInstance(progression);
            builder.RegisterInstance(restoreConfig);
            builder.RegisterInstance(board).As<Board::ISlotsManager, Board::IItemStorageService>();
            builder.RegisterInstance(screens).As<ZazeZode::Core::IScreenSystem>();
            builder.Register<EnergyRestorationManager>();
            builder.Register<EnergyRestorationState>();
            builder.Register<EnergyAdsRestorationManager>().As<IDayUpdatable>();
            builder.Register<EnergyAdsRestorationState>();
        });
    }

    void ResolveMore() override {
        restorationState = Resolve<EnergyRestorationState>();
        adsState = Resolve<EnergyAdsRestorationState>();
        restoration = Resolve<EnergyRestorationManager>();
        refills = Resolve<EnergyAdsRestorationManager>();
    }
    std::vector<ZazeZode::Core::BaseSavable*> MoreStates() const override {
        return {restorationState.get(), adsState.get()};
    }
    std::vector<ZazeZode::Core::IManager*> MoreManagers() const override {
        return {restoration.get(), refills.get()};
    }

    // Brings the energy to the amount.
    void SetAmount(const std::string& energy, int amount) {
        energies->AddEnergy(EnergyKey(energy),
                            amount - energies->GetEnergyAmount(EnergyKey(energy)));
    }
    // A bunker producer of the energy whose countdown is at `time`.
    void AddBunkerProducer(const std::string& energy, float time) {
        restorationState->AddEnergyRestoration(
            std::make_shared<BunkerEnergyRestoration>(EnergyKey(energy), time));
    }
    // Each producer as "<energy> <time>" or "<energy> <time> item <item id>", in order.
    std::vector<std::string> Producers() const {
        std::vector<std::string> producers;
        for (const auto& producer : restorationState->Restorations()) {
            std::string text = producer->Key.ToString() + " " + Number(producer->Time);
            if (const std::string* item = producer->ItemId()) text += " item " + *item;
            producers.push_back(text);
        }
        return producers;
    }
    static std::string Number(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

    std::shared_ptr<ZazeZode::Game::MergeConfig> merge =
        std::make_shared<ZazeZode::Game::MergeConfig>();
    std::shared_ptr<ZazeZode::Game::ProgressionConfig> progression =
        std::make_shared<ZazeZode::Game::ProgressionConfig>();
    std::shared_ptr<ZazeZode::Game::RestoreEnergyConfig> restoreConfig =
        std::make_shared<ZazeZode::Game::RestoreEnergyConfig>();
    std::shared_ptr<BoardDouble> board;
    std::shared_ptr<TestSupport::RecordingScreenSystem> screens;
    std::shared_ptr<EnergyRestorationState> restorationState;
    std::shared_ptr<EnergyAdsRestorationState> adsState;
    std::shared_ptr<EnergyRestorationManager> restoration;
    std::shared_ptr<EnergyAdsRestorationManager> refills;
};

}  // namespace Tarnwell::Game::Economy::Tests
