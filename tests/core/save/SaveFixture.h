#pragma once
// A save module on a temporary data folder: the real files service with a plain test coder
// (damage shows as a missing "E" mark), a hand-set clock for snapshot ids, and helpers that
// start, save and restart the module the way one run of the game does.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/masked/PLong.h"
#include "core/files/FileErrorCodes.h"
#include "core/files/ICoder.h"
#include "core/files/LocalFilesManager.h"
#include "core/save/BaseSavable.h"
#include "core/save/DefaultSaveSuppressor.h"
#include "core/save/LocalSaveAdapter.h"
#include "core/save/SaveAdapterState.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveModuleConfig.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/PassThroughDisk.h"
#include "tests/support/Support.h"

namespace SaveTests {

using namespace ZazeZode;
using namespace ZazeZode::Core;

// Encoded text is "E" + text; anything else fails to decode, as an altered file would.
// sized: the coder tells its forms' lengths ahead, so a save encodes straight into its journal.
class MarkCoder final : public ICoder {
public:
    explicit MarkCoder(bool sized = true) : sized_(sized) {}
    std::optional<std::size_t> EncodedLength(std::size_t size) const override {
        return sized_ ? std::optional(size + 1) : std::nullopt;
    }
    bool IsEncoded(std::string_view state) const override { return state.starts_with("E"); }
    Common::Utils::AsyncResult<std::string> Encode(std::string_view state) const override {
        if (state.empty()) return Common::Utils::AsyncResult<std::string>::Failure(1, "empty");
        return "E" + std::string(state);
    }
    Common::Utils::AsyncResult<std::string> Decode(std::string_view encoded) const override {
        if (!IsEncoded(encoded)) {
            return Common::Utils::AsyncResult<std::string>::Failure(1, "damaged");
        }
        return std::string(encoded.substr(1));
    }

private:
    bool sized_;
};

// The disk, failing every write to a path that contains `failOn`. It never flushes: what a
// flush keeps is the crash tests' business, and here it would only slow the runs.
class SwitchableWriter final : public TestSupport::PassThroughDisk {
public:
    std::string failOn;

    Result Write(const std::string& path, std::string_view bytes, bool) override {
        if (!failOn.empty() && path.find(failOn) != std::string::npos) {
            return Result::Failure(FileErrorCodes::IOError, "disk full");
        }
        return PassThroughDisk::Write(path, bytes, false);
    }
    Result SyncFiles(const std::vector<std::string>&) override { return {}; }
    Result SyncFolder(const std::string&) override { return {}; }
};

class BoardState : public BaseSavable {
public:
    Common::PLong Coins{5};
    std::string Name = "bunker";
    std::vector<int> Slots;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("Coins", Coins)("Name", Name)("Slots", Slots);
    }
};

class EnergyState : public BaseSavable {
public:
    int Energy = 10;
    void VisitFields(Platform::JsonFields& fields) override { fields("Energy", Energy); }
};

// One run of the game's save module.
struct SaveRun {
    std::shared_ptr<SaveAdapterState> adapterState = std::make_shared<SaveAdapterState>();
    std::shared_ptr<LocalSaveAdapter> adapter;
    std::shared_ptr<DefaultSaveSuppressor> suppressor = std::make_shared<DefaultSaveSuppressor>();
    std::shared_ptr<SaveManager> manager;
    Common::Utils::AsyncResult<> initResult;
};

class SaveTest : public TestSupport::LoopTest {
protected:
    SaveTest() {
        files_ = std::make_shared<LocalFilesManager>(
            std::make_shared<MarkCoder>(), LocalFilesSettings::FromDataDir(dir_.Path()), writer_);
        Await(files_->Init());
    }

    template <class T>
    T Await(Platform::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    void Await(Platform::Task<> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        task.Result();
    }

    // A new module over the same folder; the states are restored into `states`. files: the
    // files service of the run, the fixture's when null.
    SaveRun Start(std::vector<std::shared_ptr<ISavable>> states,
                  std::shared_ptr<IFilesManager> files = nullptr) {
        SaveRun run;
        run.adapter = std::make_shared<LocalSaveAdapter>(
            run.adapterState, files ? files : files_, nullptr, std::make_shared<SaveModuleConfig>(),
            [this] { return now_; });
        states.push_back(run.adapterState);
        run.manager = std::make_shared<SaveManager>(
            std::move(states), std::vector<std::shared_ptr<ISaveAdapter>>{run.adapter},
            std::vector<std::shared_ptr<ISaveSuppressor>>{run.suppressor});
        run.initResult = Await(run.manager->Init());
        return run;
    }

    void Tick(std::chrono::microseconds step = std::chrono::seconds(1)) { now_ += step; }

    std::filesystem::path SaveDir() const { return dir_.Path() / "Save"; }
    std::filesystem::path SnapshotsDir() const { return SaveDir() / "snapshots"; }
    std::vector<std::string> SnapshotNames() const {
        std::vector<std::string> names;
        if (!std::filesystem::exists(SnapshotsDir())) return names;
        for (const auto& entry : std::filesystem::directory_iterator(SnapshotsDir())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Read(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::filesystem::path& path, const std::string& text) const {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Every file below the save folder with its bytes, to show that nothing was written.
    std::map<std::string, std::string> Tree() const {
        std::map<std::string, std::string> files;
        if (!std::filesystem::exists(SaveDir())) return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SaveDir())) {
            const std::string name = std::filesystem::relative(entry.path(), SaveDir()).string();
            files[name] = entry.is_directory() ? "/" : Read(entry.path());
        }
        return files;
    }
    std::string CurrentId() const {
        const std::string text = Read(SaveDir() / "current");
        return text.empty() ? text : text.substr(1);
    }

    TestSupport::TempDir dir_;
    std::shared_ptr<SwitchableWriter> writer_ = std::make_shared<SwitchableWriter>();
    std::shared_ptr<LocalFilesManager> files_;
    // 2026-01-02 03:04:05 UTC
    std::chrono::system_clock::time_point now_{std::chrono::seconds(1767323045)};
};

}  // namespace SaveTests
