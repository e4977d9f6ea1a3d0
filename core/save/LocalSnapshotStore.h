#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "core/files/IFilesManager.h"
#include "core/save/SnapshotJournal.h"

namespace ZazeZode::Core {

// The save folder's snapshots: "snapshots/<id>/" holds one encoded ".state" file per state,
// a "journal" of the bytes written into them (SnapshotJournal) and a "manifest" written last;
// "current" names the snapshot to read. The journal is flushed before the commit and the
// state files are not: a state is read from its journal entry (its file holds the same bytes
// unless a power cut kept older ones), a state without an entry (a private one, or any state
// of a snapshot saved before there were journals) from its file. A snapshot is complete when
// its manifest decodes, names its own folder and lists every required state, its journal (if
// any) is whole, and every state it lists reads and decodes; so one damaged file sends a
// restore to an older snapshot as a whole rather than mixing the ages of states. A snapshot's
// verdict is kept for the store's life: a committed snapshot is never written again.
//
// Ids are "snapshot_yyyyMMdd_HHmmss_ffff" of the UTC time a save began, so their text order
// is their age; a new id is always later than every existing one, even when the clock gave
// the same tenth of a millisecond twice or went back. Cleanup never removes the snapshot the
// states are read from nor the newest complete one.
class LocalSnapshotStore {
public:
    using Result = Common::Utils::AsyncResult<>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr const char* ManifestFileName = "manifest";
    static constexpr const char* CurrentFileName = "current";
    static constexpr const char* SnapshotsFolderName = "snapshots";
    static constexpr const char* SnapshotPrefix = "snapshot_";
    static constexpr const char* StateExtension = ".state";
    // Never the name of a state file, which all end in StateExtension.
    static constexpr const char* JournalFileName = "journal";

    struct StateText {
        std::string key;
        std::string_view text;
    };

    // clock: the UTC time of ids and manifests; the system clock when empty.
    LocalSnapshotStore(std::shared_ptr<IFilesManager> filesManager, std::string dataPath,
                       Clock clock = {});

    // Creates the folder of a new snapshot and gives its id.
    Common::Utils::AsyncResult<std::string> BeginSnapshot();
    // As BeginSnapshot, but the folder is the oldest snapshot that CleanupSnapshots(retain)
    // would remove once the new one is committed, renamed and emptied of all but the files
    // named, which the save then writes over in place, and its journal; its manifest becomes
    // the commit's temporary file. Never the snapshot "current" names, the newest complete
    // one, nor any at or after `keepFrom`. Removing the old files and making new ones is most
    // of what a durable save costs the disk.
    Common::Utils::AsyncResult<std::string> BeginSnapshot(
        int retain, const std::vector<std::string>& fileNames,
        const std::optional<std::string>& keepFrom = std::nullopt);
    // Encodes the states and writes their files into the snapshot without a flush, then their
    // bytes into its journal, flushed (with its name, where the folder has not flushed it
    // before): once this returns the snapshot may be committed, whose manifest flushes the
    // folder's other names. Private states (secrets) are not for this shared file.
    Result WriteStates(const std::string& snapshotId, const std::vector<StateText>& states);
    // Writes the manifest, then points "current" at the snapshot; both replace atomically and
    // durably. The snapshot's states must be durable before (WriteStates).
    Result Commit(const std::string& snapshotId);
    // Removes unfinished snapshots (no manifest), then all but the newest `retain`; never
    // the active snapshot, the newest complete one, nor any at or after `keepFrom`.
    void CleanupSnapshots(int retain, const std::optional<std::string>& keepFrom = std::nullopt);

    // Save keys whose files a snapshot must hold to be complete.
    void RequireStates(std::vector<std::string> keys) { requiredKeys_ = std::move(keys); }

    // The snapshot "current" names, when it is complete.
    std::optional<std::string> ReadCurrentId() const;
    // ReadCurrentId, else the newest complete snapshot, logging which one and why; none when
    // no snapshot is complete.
    std::optional<std::string> FindActiveId() const;
    bool IsCompleteSnapshot(const std::string& snapshotId) const;
    // Why the snapshot is not complete; none when it is. Each problem is logged once.
    std::optional<std::string> FindProblem(const std::string& snapshotId) const;
    // Whether any snapshot was ever committed (has a manifest), complete or not.
    bool HasCommittedSnapshots() const;
    // The snapshot folders' ids, oldest first.
    std::vector<std::string> ListSnapshotIds() const;

    // The snapshot's journal; null without one, and null with the reason in `problem` when
    // it cannot be read or is not whole. The last one read is kept until ForgetJournal, so
    // that the checks and the reads of a restore read it once.
    std::shared_ptr<const SnapshotJournal> ReadJournal(const std::string& snapshotId,
                                                       std::string& problem) const;
    void ForgetJournal() { journalRead_ = {}; }
    // A state's text in a snapshot as a restore reads it (see above).
    Common::Utils::AsyncResult<std::string> LoadState(const std::string& snapshotId,
                                                      std::string_view key) const;
    // The same from any thread, with the snapshot's journal (null: none) read before. A state
    // whose file differs from its entry is logged as a warning.
    static Common::Utils::AsyncResult<std::string> LoadState(const IFilesManager& files,
                                                             const SnapshotJournal* journal,
                                                             const std::string& snapshotId,
                                                             const std::string& path);

    // In the active snapshot; in the save folder itself (the older flat layout) without one.
    std::string GetStatePath(std::string_view key) const;
    std::string GetStatePathInSnapshot(const std::string& snapshotId, std::string_view key) const;
    std::string GetFlatStatePath(std::string_view key) const;
    std::string GetSnapshotDir(const std::string& snapshotId) const;
    std::string GetSnapshotsPath() const;
    std::string GetManifestPath(const std::string& snapshotId) const;
    std::string GetJournalPath(const std::string& snapshotId) const;
    std::string GetCurrentPointerPath() const;
    const std::string& DataPath() const { return dataPath_; }

    // From the clock, moved past the newest existing id where needed.
    std::string CreateSnapshotId() const;
    // Copies every ".state" file of the active snapshot into another one, overwriting; a
    // journaled state as its journal holds it.
    Result CopyFromCurrent(const std::string& newId);

    // The id of a UTC time, and the time of an id (none for a text of another form).
    static std::string FormatSnapshotId(std::chrono::system_clock::time_point time);
    static std::optional<std::int64_t> ParseSnapshotTicks(std::string_view snapshotId);
    // A name of the id form, safe to join to a path.
    static bool IsSnapshotId(std::string_view text);

private:
    std::chrono::system_clock::time_point Now() const;
    std::optional<std::string> Verify(const std::string& snapshotId) const;
    // The complete snapshot "current" names; else none, with the reason in `problem`.
    std::optional<std::string> PointedId(std::string& problem) const;
    std::optional<std::string> NewestCompleteId() const;
    // Of the ids listed (ListSnapshotIds).
    std::optional<std::string> NewestCompleteId(const std::vector<std::string>& ids) const;
    std::string CreateSnapshotId(const std::vector<std::string>& ids) const;
    Common::Utils::AsyncResult<std::string> NewSnapshot(const std::string& id);
    // The snapshots of those listed that the cleanup after a commit would remove, oldest
    // first: a save may take over one holding no folder.
    std::vector<std::string> OutgoingIds(int retain, const std::optional<std::string>& keepFrom,
                                         const std::vector<std::string>& ids) const;
    // files: the folder's files, as ListFolder gives them.
    bool TakeOver(const std::string& oldId, const std::string& newId,
                  const std::vector<std::string>& fileNames, const std::vector<std::string>& files);

    std::shared_ptr<IFilesManager> filesManager_;
    std::string dataPath_;
    Clock clock_;
    std::vector<std::string> requiredKeys_;
    // Verdicts by id: none for a complete snapshot, else the problem.
    mutable std::map<std::string, std::optional<std::string>> verdicts_;
    mutable std::pair<std::string, std::shared_ptr<const SnapshotJournal>> journalRead_;
    // The snapshot taken over with a journal whose name its folder has flushed.
    std::string namedJournal_;
    // The last journal written, its room kept for the next one: the state files are written
    // from their entries in it.
    std::string journal_;
};

}  // namespace ZazeZode::Core
