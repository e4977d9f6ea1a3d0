// Saving and restoring a game's worth of states: 45 states of about 11 KB of JSON each,
// 500 KB in all, through the real coder and files service into snapshot folders. A save is
// measured as shipped (the state files written without a flush behind their snapshot's journal,
// which is flushed, as are the manifest, the pointer and their folders), with every file it
// writes flushed one after another, and with no flush at all. The reference is
// writing the same bytes into the same files without a flush: a new folder of state files,
// the manifest and the pointer put in place by rename, the oldest folder removed; beside it the
// same writes as the save makes them, the oldest folder renamed and its files written over in
// place, which shows what durability alone costs. The program prints the shipped save's process CPU
// (workers included) against the reference's (goal: 1.5 or less), the main thread's CPU of the save
// against the reference's (what the frame that saves pays), and what durability costs in wall time.
// The folder is below $BUNKER_BENCH_DIR, else the temporary folder: on a RAM disk flushing costs
// nothing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "common/masked/PLong.h"
#include "core/coder/Base64Coder.h"
#include "core/files/IFilesModuleConfig.h"
#include "core/files/LocalFilesManager.h"
#include "core/files/PosixFileWriter.h"
#include "core/save/BaseSavable.h"
#include "core/save/LocalSaveAdapter.h"
#include "core/save/LocalSnapshotStore.h"
#include "core/save/SaveAdapterState.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveModuleConfig.h"
#include "platform/async/MainLoop.h"
#include "platform/json/Json.h"

using namespace ZazeZode;
using namespace ZazeZode::Core;

namespace {

constexpr int StateCount = 45;
constexpr int ItemsPerState = 152;  // about 11 KB of JSON

struct Item {
    int Id = 0;
    std::string Key;
    Common::PLong Amount;
    void VisitFields(Platform::JsonFields& fields) {
        fields("id", Id)("key", Key)("amount", Amount);
    }
};

class BenchState : public BaseSavable {
public:
    explicit BenchState(int index) : key_("BenchState" + std::to_string(index)) {
        for (int i = 0; i < ItemsPerState; ++i) {
            Items.push_back({i, "item_" + std::to_string(index) + "_" + std::to_string(i),
                             Common::PLong(i * 1000 + index)});
        }
    }
    std::string SaveKey() const override { return key_; }
    std::vector<Item> Items;
    void VisitFields(Platform::JsonFields& fields) override { fields("items", Items); }

private:
    std::string key_;
};

class NoSalt final : public IFilesModuleConfig {
public:
    const std::string& Salt() const override { return salt_; }

private:
    std::string salt_;
};

struct Module {
    std::vector<std::shared_ptr<BenchState>> states;
    std::shared_ptr<SaveManager> manager;
};

// How a save reaches the disk.
enum class Flush { Durable, OneByOne, None };

// The real disk, flushing the way the benchmark asks.
class BenchDisk final : public IFileWriter {
public:
    explicit BenchDisk(Flush flush) : flush_(flush) {}
    Result Write(const std::string& path, std::string_view bytes, bool durable) override {
        return real_.Write(path, bytes, durable && flush_ != Flush::None);
    }
    Result WriteFiles(const std::vector<FileBytes>& files) override {
        if (flush_ == Flush::Durable) return real_.WriteFiles(files);
        return OneByOne(files);
    }
    Result OverwriteFiles(const std::vector<FileBytes>& files) override {
        if (flush_ == Flush::OneByOne) return OneByOne(files);
        return real_.OverwriteFiles(files);
    }
    Result SyncFiles(const std::vector<std::string>& paths) override {
        if (flush_ == Flush::Durable) return real_.SyncFiles(paths);
        if (flush_ == Flush::OneByOne) {
            for (const std::string& path : paths) {
                Result synced = real_.SyncFiles({path});
                if (!synced.Success()) return synced;
            }
        }
        return {};
    }
    Result SyncFolder(const std::string& path) override {
        return flush_ == Flush::None ? Result() : real_.SyncFolder(path);
    }
    Result Rename(const std::string& from, const std::string& to) override {
        return real_.Rename(from, to);
    }
    Result CreateFolder(const std::string& path) override { return real_.CreateFolder(path); }
    Result Remove(const std::string& path) override { return real_.Remove(path); }

private:
    // Written over in place, then flushed one after another unless nothing is.
    Result OneByOne(const std::vector<FileBytes>& files) {
        for (const FileBytes& file : files) {
            Result written = real_.Overwrite(file.path, file.bytes);
            if (!written.Success()) return written;
        }
        return flush_ == Flush::OneByOne ? SyncFiles(PathsOf(files)) : Result();
    }
    static std::vector<std::string> PathsOf(const std::vector<FileBytes>& files) {
        std::vector<std::string> paths;
        for (const FileBytes& file : files) paths.push_back(file.path);
        return paths;
    }

    Flush flush_;
    PosixFileWriter real_;
};

std::filesystem::path BenchRoot() {
    const char* root = std::getenv("BUNKER_BENCH_DIR");
    return root != nullptr && *root != '\0' ? std::filesystem::path(root)
                                            : std::filesystem::temp_directory_path();
}

class SaveFolder {
public:
    explicit SaveFolder(Flush flush = Flush::Durable)
        : path_(BenchRoot() / "bunker-save-bench"), scope_(loop_) {
        std::filesystem::remove_all(path_);
        files_ = std::make_shared<LocalFilesManager>(
            std::make_shared<Base64Coder>(std::make_shared<NoSalt>(),
                                          "3M:s=Qx!6!icOgaB=AXxXu8_+p7uP@;3"),
            LocalFilesSettings::FromDataDir(path_), std::make_shared<BenchDisk>(flush));
        Wait(files_->Init());
    }
    ~SaveFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

    // The states at their defaults and a save module over them, not yet started.
    Module Make() {
        Module module;
        std::vector<std::shared_ptr<ISavable>> savables;
        for (int i = 0; i < StateCount; ++i) {
            module.states.push_back(std::make_shared<BenchState>(i));
            savables.push_back(module.states.back());
        }
        auto adapterState = std::make_shared<SaveAdapterState>();
        savables.push_back(adapterState);
        auto adapter = std::make_shared<LocalSaveAdapter>(adapterState, files_, nullptr,
                                                          std::make_shared<SaveModuleConfig>());
        module.manager = std::make_shared<SaveManager>(
            std::move(savables), std::vector<std::shared_ptr<ISaveAdapter>>{adapter},
            std::vector<std::shared_ptr<ISaveSuppressor>>{});
        return module;
    }
    Module Start() {
        Module module = Make();
        Wait(module.manager->Init());
        return module;
    }

    template <class T>
    void Wait(Platform::Task<T> task) {
        loop_.RunUntil([&] { return task.IsCompleted(); }, 0.0, 1'000'000);
        task.Result();
    }

private:
    std::filesystem::path path_;
    Platform::MainLoop loop_;
    Platform::MainLoop::Scope scope_;
    std::shared_ptr<LocalFilesManager> files_;
};

// Every state changed: serialised, encoded and written into a new snapshot.
void SaveAllStates(benchmark::State& state, Flush flush) {
    SaveFolder folder(flush);
    Module module = folder.Start();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::shared_ptr<BenchState>& saved : module.states) saved->SetChanged(true);
        module.manager->Save();
    }
    for (const auto& [key, text] : module.manager->SerializedSavables()) bytes += text.size();
    state.counters["json_kb"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK_CAPTURE(SaveAllStates, Durable, Flush::Durable)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(SaveAllStates, FlushedOneByOne, Flush::OneByOne)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(SaveAllStates, NoFlush, Flush::None)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
// The shipped save again, its CPU time the main thread's alone: what the frame that saves pays.
BENCHMARK_CAPTURE(SaveAllStates, DurableMainThread, Flush::Durable)->Unit(benchmark::kMillisecond);

// The states' texts alone: written straight to text as a save writes them, and through a
// document built first (as saves were written before).
void SerializeAllStates(benchmark::State& state, bool throughDocument) {
    std::vector<std::shared_ptr<BenchState>> states;
    for (int i = 0; i < StateCount; ++i) states.push_back(std::make_shared<BenchState>(i));
    for (auto _ : state) {
        for (const std::shared_ptr<BenchState>& saved : states) {
            benchmark::DoNotOptimize(
                throughDocument ? Platform::JsonText::Dump(Platform::Json::ToValue(*saved), -1)
                                : saved->Serialize());
        }
    }
}
BENCHMARK_CAPTURE(SerializeAllStates, Text, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SerializeAllStates, ThroughDocument, true)->Unit(benchmark::kMillisecond);

struct SavedFile {
    std::string name;
    std::string bytes;
};

// The files of the snapshot a save wrote, as they lie on the disk, but for its journal: the
// reference stays the states' files, the manifest and the pointer, whatever makes them durable.
std::vector<SavedFile> SnapshotFiles(const std::filesystem::path& snapshots) {
    std::vector<SavedFile> files;
    for (const auto& snapshot : std::filesystem::directory_iterator(snapshots)) {
        for (const auto& entry : std::filesystem::directory_iterator(snapshot.path())) {
            if (entry.path().filename() == LocalSnapshotStore::JournalFileName) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files.push_back({entry.path().filename().string(),
                             std::string(std::istreambuf_iterator<char>(in), {})});
        }
        break;
    }
    return files;
}

// The same bytes into the same files, no JSON, no coder, no flush: each snapshot a new folder
// of new files, the oldest removed after; or, as the save writes them, the oldest folder
// renamed and its files written over in place.
void WriteSnapshots(benchmark::State& state, bool inPlace) {
    std::vector<SavedFile> files;
    {
        SaveFolder folder(Flush::None);
        Module module = folder.Start();
        module.manager->Save();
        files = SnapshotFiles(folder.Path() / "Save" / "snapshots");
    }
    const std::filesystem::path root = BenchRoot() / "bunker-save-bench-reference";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    PosixFileWriter disk;
    std::size_t bytes = 0;
    for (const SavedFile& file : files) bytes += file.bytes.size();
    int run = 0;
    const auto folderOf = [&](int index) { return (root / std::to_string(index)).string(); };
    constexpr int Retain = LocalSaveAdapter::SnapshotsRetain;
    for (auto _ : state) {
        const std::string folder = folderOf(run);
        if (inPlace && run >= Retain) {
            (void)disk.Remove(folderOf(run - Retain) + "/" + LocalSnapshotStore::ManifestFileName);
            (void)disk.Rename(folderOf(run - Retain), folder);
        } else {
            (void)disk.CreateFolder(folder);
        }
        for (const SavedFile& file : files) {
            const bool renamed = file.name == LocalSnapshotStore::ManifestFileName;
            const std::string path = folder + "/" + file.name;
            if (renamed) {
                (void)disk.Write(path + ".tmp", file.bytes, false);
                (void)disk.Rename(path + ".tmp", path);
            } else {
                (void)(inPlace ? disk.Overwrite(path, file.bytes)
                               : disk.Write(path, file.bytes, false));
            }
        }
        (void)disk.Write((root / "current.tmp").string(), folder, false);
        (void)disk.Rename((root / "current.tmp").string(), (root / "current").string());
        if (!inPlace && run >= Retain) {
            const std::string old = folderOf(run - Retain);
            for (const SavedFile& file : files) (void)disk.Remove(old + "/" + file.name);
            (void)disk.Remove(old);
        }
        ++run;
    }
    std::filesystem::remove_all(root);
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["bytes_kb"] = static_cast<double>(bytes) / 1024.0;
}

// The reference.
void WriteSameFiles(benchmark::State& state) {
    WriteSnapshots(state, false);
}
BENCHMARK(WriteSameFiles)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
// All on the main thread: its CPU time is the whole reference's.
BENCHMARK(WriteSameFiles)->Unit(benchmark::kMillisecond);
// What durability alone costs the save.
void WriteSameFilesInPlace(benchmark::State& state) {
    WriteSnapshots(state, true);
}
BENCHMARK(WriteSameFilesInPlace)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A start: the files read and decoded, the states filled on the worker pool.
void RestoreAllStates(benchmark::State& state) {
    SaveFolder folder;
    {
        Module first = folder.Start();
        first.manager->Save();
    }
    for (auto _ : state) {
        state.PauseTiming();
        Module module = folder.Make();
        state.ResumeTiming();
        folder.Wait(module.manager->Init());
        benchmark::DoNotOptimize(module.states.back()->Items.size());
    }
}
BENCHMARK(RestoreAllStates)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    using BenchRatios::RatioOf;
    return BenchRatios::RunWithRatios(
        argc, argv,
        {{"durable save / the same writes without flush, process CPU",
          "SaveAllStates/Durable/process_time", "WriteSameFiles/process_time", RatioOf::Cpu},
         {"durable save / the same writes without flush, main thread CPU",
          "SaveAllStates/DurableMainThread", "WriteSameFiles", RatioOf::Cpu},
         {"save without flush / the same writes, process CPU", "SaveAllStates/NoFlush/process_time",
          "WriteSameFiles/process_time", RatioOf::Cpu},
         {"durable save / save without flush, wall", "SaveAllStates/Durable/process_time",
          "SaveAllStates/NoFlush/process_time", RatioOf::Real},
         {"states through a document / straight to text, CPU", "SerializeAllStates/ThroughDocument",
          "SerializeAllStates/Text", RatioOf::Cpu},
         {"durable save / the same writes in place without flush, process CPU",
          "SaveAllStates/Durable/process_time", "WriteSameFilesInPlace/process_time", RatioOf::Cpu},
         {"files flushed one by one / save without flush, wall",
          "SaveAllStates/FlushedOneByOne/process_time", "SaveAllStates/NoFlush/process_time",
          RatioOf::Real}});
}
