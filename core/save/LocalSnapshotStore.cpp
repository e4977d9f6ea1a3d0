/*
 * Keeps encoded state texts as whole snapshot folders and finds the one to read back. A save runs
 * BeginSnapshot, WriteStates, Commit and then CleanupSnapshots, in that order: until Commit writes
 * the manifest a folder counts as unfinished, and a cleanup would delete it. A restore goes
 * through FindActiveId, then LoadState, which prefers a state's journal entry to its file. Judging
 * a snapshot decodes every state it lists, so verdicts_ and journalRead_ remember the results, and
 * a method that changes a folder must drop or replace what they hold for it.
 */
#include "core/save/LocalSnapshotStore.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <set>
#include <utility>

#include "common/format/DateTime.h"
#include "core/files/FileErrorCodes.h"
#include "core/save/SnapshotManifestState.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace ZazeZode::Core {

namespace {

const std::string Tag = Platform::LogTag("LocalSnapshotStore");

constexpr std::string_view IdPattern = "yyyyMMdd_HHmmss_ffff";
// One step of the id's last field: a ten-thousandth of a second in 100 ns ticks.
constexpr std::int64_t IdStepTicks = 1000;
// "snapshot_" + "yyyyMMdd_HHmmss_ffff"
constexpr std::size_t IdLength = 9 + 20;

// Of the paths the files service lists, whose separators are all "/".
std::string FileName(const std::string& path) {
    // Without a "/" rfind gives npos, and npos + 1 wraps to 0, so a bare name comes back whole.
    return path.substr(path.rfind('/') + 1);
}

std::string IdOfTicks(std::int64_t ticks) {
    return std::string(LocalSnapshotStore::SnapshotPrefix) +
           Common::DateTime(ticks, Common::DateTimeKind::Utc).ToString(IdPattern);
}

// An empty text passes, so callers check the length first. The cast matters because isdigit is
// undefined for a negative char.
bool Digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Expects digits only and has no overflow check; the callers pass at most four digits, so at most
// 9999.
int Number(std::string_view text) {
    int value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
}

// No journal and no entry give the same answer, and the callers then turn to the state's own file.
std::optional<std::string_view> EntryOf(const SnapshotJournal* journal, std::string_view file) {
    return journal ? journal->Find(file) : std::nullopt;
}

}  // namespace

LocalSnapshotStore::LocalSnapshotStore(std::shared_ptr<IFilesManager> filesManager,
                                       std::string dataPath, Clock clock)
    : filesManager_(std::move(filesManager)),
      dataPath_(std::move(dataPath)),
      clock_(std::move(clock)) {}

std::chrono::system_clock::time_point LocalSnapshotStore::Now() const {
    return clock_ ? clock_() : std::chrono::system_clock::now();
}

std::string LocalSnapshotStore::FormatSnapshotId(std::chrono::system_clock::time_point time) {
    return IdOfTicks(Common::DateTime::FromSystemTime(time).Ticks());
}

// The length is checked first, so the fixed offsets below are in range. For
// "snapshot_20240102_030405_0678" the body is "20240102_030405_0678": the date is its first 8
// characters, the time the 6 from offset 9, and the last field 0678 adds 678 * 1000 ticks, which
// is 67.8 ms.
std::optional<std::int64_t> LocalSnapshotStore::ParseSnapshotTicks(std::string_view snapshotId) {
    const std::string_view prefix = SnapshotPrefix;
    if (snapshotId.size() != IdLength || !snapshotId.starts_with(prefix)) return std::nullopt;
    const std::string_view body = snapshotId.substr(prefix.size());
    if (body[8] != '_' || body[15] != '_' || !Digits(body.substr(0, 8)) ||
        !Digits(body.substr(9, 6)) || !Digits(body.substr(16, 4))) {
        return std::nullopt;
    }
    // Eight digits can still spell no real date, such as a month 13; an exception from the date's
    // constructor then counts as a text of another form.
    try {
        const Common::DateTime date(Number(body.substr(0, 4)), Number(body.substr(4, 2)),
                                    Number(body.substr(6, 2)), Number(body.substr(9, 2)),
                                    Number(body.substr(11, 2)), Number(body.substr(13, 2)));
        return date.Ticks() + Number(body.substr(16, 4)) * IdStepTicks;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Looser than ParseSnapshotTicks: any letters, digits, "_" and "-" may follow the prefix. Since
// "/" and "." are refused, a joined path stays directly inside the snapshots folder, which matters
// for an id read from the "current" file.
bool LocalSnapshotStore::IsSnapshotId(std::string_view text) {
    if (!text.starts_with(SnapshotPrefix) || text.size() > 255) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
    });
}

std::string LocalSnapshotStore::CreateSnapshotId() const {
    return CreateSnapshotId(ListSnapshotIds());
}

std::string LocalSnapshotStore::CreateSnapshotId(const std::vector<std::string>& ids) const {
    std::int64_t ticks = Common::DateTime::FromSystemTime(Now()).Ticks();
    // Cut to the precision an id can show. Otherwise a clock at 5400 ticks would pass as later
    // than a snapshot at 5000, yet both would print the same last field and so the same id.
    ticks -= ticks % IdStepTicks;
    std::optional<std::int64_t> newest;
    for (const std::string& id : ids) {
        // A folder whose name has the prefix but not the full form has no time and does not
        // influence the new id.
        if (std::optional<std::int64_t> existing = ParseSnapshotTicks(id)) {
            newest = newest ? std::max(*newest, *existing) : *existing;
        }
    }
    // Later than every snapshot there is, so that text order stays age order and cleanup
    // never takes the new snapshot for an old one.
    if (newest && ticks <= *newest) ticks = *newest + IdStepTicks;
    return IdOfTicks(ticks);
}

std::vector<std::string> LocalSnapshotStore::ListSnapshotIds() const {
    std::vector<std::string> ids;
    const std::string pattern = std::string(SnapshotPrefix) + "*";
    for (const std::string& path : filesManager_->GetDirectories(GetSnapshotsPath(), pattern,
                                                                 SearchOption::TopDirectoryOnly)) {
        ids.push_back(FileName(path));
    }
    // The fields have a fixed width, so sorting as text sorts by age. Callers rely on it: they
    // walk from the back to meet the newest first and compare ids with keepFrom as text.
    std::sort(ids.begin(), ids.end());
    return ids;
}

Common::Utils::AsyncResult<std::string> LocalSnapshotStore::BeginSnapshot() {
    return NewSnapshot(CreateSnapshotId());
}

// The new folder has no manifest, so it is not complete and no restore picks it until Commit.
Common::Utils::AsyncResult<std::string> LocalSnapshotStore::NewSnapshot(const std::string& id) {
    Result created = filesManager_->CreateDirectory(GetSnapshotDir(id));
    if (!created.Success()) return Common::Utils::AsyncResult<std::string>(created);
    return id;
}

Common::Utils::AsyncResult<std::string> LocalSnapshotStore::BeginSnapshot(
    int retain, const std::vector<std::string>& fileNames,
    const std::optional<std::string>& keepFrom) {
    // The snapshots folder listed once for the whole choice, each candidate once.
    const std::vector<std::string> ids = ListSnapshotIds();
    const std::string id = CreateSnapshotId(ids);
    // Candidates come oldest first, and only the first one without subfolders is tried.
    for (const std::string& outgoing : OutgoingIds(retain, keepFrom, ids)) {
        const IFilesManager::FolderEntries entries =
            filesManager_->ListFolder(GetSnapshotDir(outgoing));
        // TakeOver deletes only the files it is given, so a subfolder would be carried into the
        // new snapshot.
        if (!entries.directories.empty()) continue;
        // Nothing was moved when the take-over fails, so the id is still later than all.
        if (TakeOver(outgoing, id, fileNames, entries.files)) return id;
        // One failure ends the attempt and the save goes on in a fresh folder. The old one may be
        // left partly emptied, but it was neither the pointed snapshot nor the newest complete
        // one, and TakeOver has dropped its verdict.
        break;
    }
    return NewSnapshot(id);
}

std::vector<std::string> LocalSnapshotStore::OutgoingIds(
    int retain, const std::optional<std::string>& keepFrom,
    const std::vector<std::string>& ids) const {
    if (retain < 1 || ids.empty()) return {};
    // After the commit the cleanup removes the folders without a manifest, then keeps the new
    // snapshot (then current and the newest complete one) and the newest retain - 1 others.
    std::vector<std::string> committed;
    std::vector<std::string> outgoing;
    for (const std::string& id : ids) {
        (filesManager_->ExistsFile(GetManifestPath(id)) ? committed : outgoing).push_back(id);
    }
    // The snapshot being begun takes one of the retained places. With retain 3 and five committed
    // snapshots, kept is 2 and the three oldest become candidates.
    const std::size_t kept = static_cast<std::size_t>(retain - 1);
    if (committed.size() > kept) {
        outgoing.insert(outgoing.end(), committed.begin(), committed.end() - kept);
    }
    if (outgoing.empty()) return {};
    // The unfinished folders were gathered before the old committed ones, so the two runs are
    // merged into one order by age.
    std::sort(outgoing.begin(), outgoing.end());
    // Until the commit the snapshot read at a restart is one of those.
    std::string ignored;
    // The reason for a missing pointer does not matter here. Both lookups may judge snapshots in
    // full the first time and use the kept verdicts afterwards.
    const std::optional<std::string> current = PointedId(ignored);
    const std::optional<std::string> newest = NewestCompleteId(ids);
    // An empty optional equals no id, so a missing current or newest excludes nothing. Names that
    // are not of the id form are left alone, since the listing matches by prefix only.
    std::erase_if(outgoing, [&](const std::string& id) {
        return id == current || id == newest || (keepFrom && id >= *keepFrom) || !IsSnapshotId(id);
    });
    return outgoing;
}

bool LocalSnapshotStore::TakeOver(const std::string& oldId, const std::string& newId,
                                  const std::vector<std::string>& fileNames,
                                  const std::vector<std::string>& files) {
    // What was known about the old folder stops being true with the first deletion, so it is
    // forgotten before anything is touched, and stays forgotten if a later step fails.
    verdicts_.erase(oldId);
    ForgetJournal();
    namedJournal_.clear();
    const std::string dir = GetSnapshotDir(oldId);
    // Commit lists every ".state" file it finds in the folder, so a leftover state that this save
    // does not write would enter the new manifest with its old contents. Only files about to be
    // written over may stay.
    std::set<std::string> kept(fileNames.begin(), fileNames.end());
    kept.insert(JournalFileName);
    kept.insert(ManifestFileName);
    bool manifest = false;
    bool journal = false;
    for (const std::string& path : files) {
        const std::string name = FileName(path);
        manifest = manifest || name == ManifestFileName;
        journal = journal || name == JournalFileName;
        if (kept.contains(name)) continue;
        Result removed = filesManager_->DeleteFile(path);
        if (!removed.Success()) {
            Platform::Log::Error(Tag + removed.ErrorMessage());
            return false;
        }
    }
    // The old manifest becomes the new one's temporary file, written over in place by the
    // commit: no file is made nor freed. Until the commit flushes the folder's names a power
    // cut may bring it back as the manifest, naming the old id under the new one: a folder
    // whose manifest does not name it is never complete.
    const std::string manifestPath = dir + "/" + ManifestFileName;
    if (manifest) {
        Result renamed =
            filesManager_->RenameFile(manifestPath, manifestPath + IFilesManager::TempSuffix);
        if (!renamed.Success()) {
            Platform::Log::Error(Tag + renamed.ErrorMessage());
            return false;
        }
    }
    // The move comes last, so the new id appears only once the folder is emptied of old states and
    // has no manifest under its final name.
    Result moved = filesManager_->MoveDirectory(dir, GetSnapshotDir(newId), false);
    if (!moved.Success()) {
        Platform::Log::Error(Tag + moved.ErrorMessage());
        return false;
    }
    // A committed snapshot's commit flushed its folder's names, its journal's among them.
    if (manifest && journal) namedJournal_ = newId;
    return true;
}

LocalSnapshotStore::Result LocalSnapshotStore::WriteStates(const std::string& snapshotId,
                                                           const std::vector<StateText>& states) {
    // A journal kept for this id would be out of date once the one on disk is written over.
    ForgetJournal();
    std::vector<std::string_view> texts;
    std::vector<std::string> names;
    std::vector<SnapshotJournal::Slot> slots;
    texts.reserve(states.size());
    names.reserve(states.size());
    slots.reserve(states.size());
    for (const StateText& state : states) {
        // Only a view is taken: the caller's text must stay alive and unchanged until this
        // returns.
        texts.push_back(state.text);
        names.push_back(state.key + StateExtension);
    }
    // Each state encoded straight into its place in the journal where the coder tells its
    // length ahead, else encoded first and copied there.
    std::vector<std::string> encoded;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::optional<std::size_t> length = filesManager_->EncodedLength(texts[i].size());
        // One text of unknown length stops the loop and leaves slots short, which the check below
        // takes as the sign to encode all of them first.
        if (!length) break;
        slots.push_back({names[i], *length});
    }
    if (slots.size() < states.size()) {
        Common::Utils::AsyncResult<std::vector<std::string>> done =
            filesManager_->EncodeTexts(texts);
        if (!done.Success()) return done;
        encoded = std::move(done).Result();
        // Slots measured before the loop stopped are thrown away, so that each length comes from
        // the encoded text itself. With three states and an unknown second length, one slot is
        // dropped and three are made.
        slots.clear();
        for (std::size_t i = 0; i < states.size(); ++i) {
            slots.push_back({names[i], encoded[i].size()});
        }
    }
    // The journal is built in memory first. From here on journal_ must not be resized until the
    // writes are done, because the pointers and views below point into it at these offsets.
    const std::vector<std::size_t> offsets = SnapshotJournal::Lay(snapshotId, slots, journal_);
    // Empty means the lengths were known ahead, or that there are no states at all, in which case
    // the loop and the encoding have nothing to do.
    if (encoded.empty()) {
        std::vector<char*> outs;
        outs.reserve(states.size());
        for (std::size_t offset : offsets) outs.push_back(journal_.data() + offset);
        // A failure here comes before the state files and the journal are written.
        Result done = filesManager_->EncodeTextsInto(texts, outs);
        if (!done.Success()) return done;
    } else {
        for (std::size_t i = 0; i < states.size(); ++i) {
            encoded[i].copy(journal_.data() + offsets[i], encoded[i].size());
        }
    }
    std::vector<IFilesManager::FileText> files;
    files.reserve(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        // Each file receives exactly the bytes of its journal entry, which is what lets LoadState
        // compare the two byte by byte later.
        files.push_back({GetStatePathInSnapshot(snapshotId, states[i].key),
                         std::string_view(journal_).substr(offsets[i], slots[i].length)});
    }
    // As the same writes without any flush cost: the journal stands for the files until the
    // system writes them back.
    Result written = filesManager_->SaveTextFilesInPlace(files, IFilesManager::Flushed::Nothing);
    // The journal is written only after all state files were accepted, so a failure leaves a
    // folder that must not be committed.
    if (!written.Success()) return written;
    // A journal new to the folder is named durably before any manifest can be: a manifest
    // without its journal would send a restore to the state files, which may hold older saves.
    // One the folder held when it was committed already is, and the commit flushes the rest.
    return filesManager_->SaveTextFilesInPlace({{GetJournalPath(snapshotId), journal_}},
                                               namedJournal_ == snapshotId
                                                   ? IFilesManager::Flushed::Bytes
                                                   : IFilesManager::Flushed::BytesAndNames);
}

LocalSnapshotStore::Result LocalSnapshotStore::Commit(const std::string& snapshotId) {
    SnapshotManifestState manifest;
    manifest.SnapshotId = snapshotId;
    manifest.CreatedUtc =
        Common::DateTime(Common::DateTime::FromSystemTime(Now()).Ticks(), Common::DateTimeKind::Utc)
            .ToString("o");
    // The list is taken from the folder, not from the states passed to WriteStates, so files
    // written there by other means are included. All of them must be in place before the commit.
    // The journal and the manifest lack the extension and stay out.
    const std::string pattern = std::string("*") + StateExtension;
    for (const std::string& path : filesManager_->GetFiles(GetSnapshotDir(snapshotId), pattern,
                                                           SearchOption::TopDirectoryOnly)) {
        manifest.Files.push_back(FileName(path));
    }
    Result written =
        filesManager_->SecureSaveEncodeFile(GetManifestPath(snapshotId), manifest.Serialize());
    if (!written.Success()) return written;
    // Written here, so known whole without reading it back.
    verdicts_[snapshotId] = std::nullopt;
    // The pointer moves last, so it is never made to name a folder without a manifest. If this
    // write fails, the snapshot is committed all the same, but a restore still prefers the one
    // "current" names as long as that is complete.
    return filesManager_->SecureSaveEncodeFile(GetCurrentPointerPath(), snapshotId);
}

// Gives the first problem found, or none for a complete snapshot. The cheap checks on names and
// the manifest come before the journal and the decoding of every listed state.
std::optional<std::string> LocalSnapshotStore::Verify(const std::string& snapshotId) const {
    if (!IsSnapshotId(snapshotId)) return "not a snapshot id";
    const std::string manifestPath = GetManifestPath(snapshotId);
    if (!filesManager_->ExistsFile(manifestPath)) return "no manifest";
    Common::Utils::AsyncResult<std::string> text = filesManager_->LoadEncodeFile(manifestPath);
    if (!text.Success()) return "damaged manifest: " + text.ErrorMessage();
    SnapshotManifestState manifest;
    std::string failure;
    if (!Platform::Json::TryPopulate(manifest, text.Result(), &failure)) {
        return "damaged manifest: " + failure;
    }
    // Catches a folder taken over from an older snapshot whose old manifest came back under the
    // new id.
    if (manifest.SnapshotId != snapshotId) return "the manifest names " + manifest.SnapshotId;
    const std::set<std::string> listed(manifest.Files.begin(), manifest.Files.end());
    for (const std::string& key : requiredKeys_) {
        if (!listed.contains(key + StateExtension)) return "no " + key + StateExtension;
    }
    // A null journal with no problem is a snapshot without one; only a filled problem means
    // damage.
    std::string journalProblem;
    const std::shared_ptr<const SnapshotJournal> journal = ReadJournal(snapshotId, journalProblem);
    if (!journalProblem.empty()) return "damaged journal: " + journalProblem;
    const std::string dir = GetSnapshotDir(snapshotId);
    for (const std::string& file : manifest.Files) {
        // The names come from the manifest and are joined to the folder's path, so one that could
        // lead out of the folder makes the snapshot incomplete.
        if (file.empty() || file.find('/') != std::string::npos || file == "." || file == "..") {
            return "the manifest lists " + file;
        }
        // A journaled state is read from its entry whatever its file holds.
        const std::optional<std::string_view> entry = EntryOf(journal.get(), file);
        // The decoded text is dropped: only whether it can be read counts here.
        Common::Utils::AsyncResult<std::string> state =
            entry ? filesManager_->DecodeBytes(*entry)
                  : filesManager_->LoadEncodeFile(dir + "/" + file);
        if (!state.Success()) return file + " cannot be read: " + state.ErrorMessage();
    }
    return std::nullopt;
}

std::shared_ptr<const SnapshotJournal> LocalSnapshotStore::ReadJournal(
    const std::string& snapshotId, std::string& problem) const {
    // Only a journal that was read whole is kept, so a missing or damaged one is looked up again
    // on each call.
    if (journalRead_.second && journalRead_.first == snapshotId) return journalRead_.second;
    const std::string path = GetJournalPath(snapshotId);
    // A missing journal leaves problem as it was. Callers tell it from a damaged one by the text
    // being empty, so they must pass an empty one.
    if (!filesManager_->ExistsFile(path)) return nullptr;
    Common::Utils::AsyncResult<IFilesManager::Bytes> bytes = filesManager_->LoadByteFile(path);
    if (!bytes.Success()) {
        problem = bytes.ErrorMessage();
        return nullptr;
    }
    const IFilesManager::Bytes& read = bytes.Result();
    std::optional<SnapshotJournal> journal =
        SnapshotJournal::Read(std::string(read.begin(), read.end()), snapshotId, problem);
    if (!journal) return nullptr;
    journalRead_ = {snapshotId, std::make_shared<const SnapshotJournal>(std::move(*journal))};
    return journalRead_.second;
}

Common::Utils::AsyncResult<std::string> LocalSnapshotStore::LoadState(const std::string& snapshotId,
                                                                      std::string_view key) const {
    std::string problem;
    const std::shared_ptr<const SnapshotJournal> journal = ReadJournal(snapshotId, problem);
    // A damaged journal fails the read instead of falling back to the state's file, which may hold
    // older bytes than the journal did.
    if (!problem.empty()) {
        return Common::Utils::AsyncResult<std::string>::Failure(
            FileErrorCodes::IOError,
            Tag + "Snapshot " + snapshotId + ": damaged journal: " + problem);
    }
    return LoadState(*filesManager_, journal.get(), snapshotId,
                     GetStatePathInSnapshot(snapshotId, key));
}

// Touches no member, neither the verdicts nor the kept journal, which the other reads fill without
// a lock. That is what allows calls from several threads, given a journal read beforehand.
Common::Utils::AsyncResult<std::string> LocalSnapshotStore::LoadState(
    const IFilesManager& files, const SnapshotJournal* journal, const std::string& snapshotId,
    const std::string& path) {
    const std::string file = FileName(path);
    const std::optional<std::string_view> entry = EntryOf(journal, file);
    if (!entry) return files.LoadEncodeFile(path);
    Common::Utils::AsyncResult<IFilesManager::Bytes> onDisk = files.LoadByteFile(path);
    // A file that cannot be read or has another length also counts as different. The cast is
    // needed where char is signed: the byte 0xE9 would otherwise compare as 233 against -23.
    const bool same =
        onDisk.Success() &&
        std::equal(onDisk.Result().begin(), onDisk.Result().end(), entry->begin(), entry->end(),
                   [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); });
    if (!same) {
        Platform::Log::Warning(
            Tag + "State " + file.substr(0, file.size() - std::string_view(StateExtension).size()) +
            " of " + snapshotId +
            " is restored from the snapshot's journal: its file does not hold "
            "what was saved");
    }
    // The entry is decoded even when the file matches; the comparison only decides whether to
    // warn.
    return files.DecodeBytes(*entry);
}

std::optional<std::string> LocalSnapshotStore::FindProblem(const std::string& snapshotId) const {
    // A found problem stands for the store's life, while a good verdict also needs the manifest to
    // be still there.
    auto found = verdicts_.find(snapshotId);
    // A snapshot removed since it was judged has nothing left to restore.
    if (found != verdicts_.end() &&
        (found->second || filesManager_->ExistsFile(GetManifestPath(snapshotId)))) {
        return found->second;
    }
    std::optional<std::string> problem = Verify(snapshotId);
    // A folder without a manifest is merely unfinished, so it is not logged as an error. The text
    // must stay the same as the one Verify returns.
    if (problem && *problem != "no manifest") {
        Platform::Log::Error(Tag + "Snapshot " + snapshotId + " is not complete: " + *problem);
    }
    // Verdicts are not judged again when the required states change, so RequireStates has to be
    // called before the first check.
    verdicts_[snapshotId] = problem;
    return problem;
}

bool LocalSnapshotStore::IsCompleteSnapshot(const std::string& snapshotId) const {
    return !FindProblem(snapshotId);
}

bool LocalSnapshotStore::HasCommittedSnapshots() const {
    for (const std::string& id : ListSnapshotIds()) {
        // Presence is enough, so a damaged manifest counts, while a taken-over folder, whose
        // manifest is now the temporary file, does not until its commit.
        if (filesManager_->ExistsFile(GetManifestPath(id))) return true;
    }
    return false;
}

std::optional<std::string> LocalSnapshotStore::PointedId(std::string& problem) const {
    const std::string path = GetCurrentPointerPath();
    if (!filesManager_->ExistsFile(path)) {
        problem = "there is no current pointer";
        return std::nullopt;
    }
    Common::Utils::AsyncResult<std::string> text = filesManager_->LoadEncodeFile(path);
    if (!text.Success()) {
        problem = text.ErrorMessage();
        return std::nullopt;
    }
    const std::string& id = text.Result();
    if (id.empty()) {
        problem = "the current pointer is empty";
        return std::nullopt;
    }
    // The pointer's text is not trusted as an id: FindProblem checks its form before any path is
    // read for it, or answers from an earlier verdict.
    if (std::optional<std::string> incomplete = FindProblem(id)) {
        problem = id + " is not complete: " + *incomplete;
        return std::nullopt;
    }
    return id;
}

std::optional<std::string> LocalSnapshotStore::ReadCurrentId() const {
    std::string problem;
    std::optional<std::string> id = PointedId(problem);
    // A missing pointer is normal before the first commit and is not logged; one that exists but
    // cannot be followed is.
    if (!id && filesManager_->ExistsFile(GetCurrentPointerPath())) {
        Platform::Log::Error(Tag + "ReadCurrentId error: " + problem);
    }
    return id;
}

std::optional<std::string> LocalSnapshotStore::NewestCompleteId() const {
    return NewestCompleteId(ListSnapshotIds());
}

std::optional<std::string> LocalSnapshotStore::NewestCompleteId(
    const std::vector<std::string>& ids) const {
    // Stops at the first complete one from the newest end, so older snapshots are read only when
    // the newer ones are incomplete.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (IsCompleteSnapshot(*it)) return *it;
    }
    return std::nullopt;
}

std::optional<std::string> LocalSnapshotStore::FindActiveId() const {
    std::string problem;
    if (std::optional<std::string> current = PointedId(problem)) return current;
    std::optional<std::string> newest = NewestCompleteId();
    if (newest) {
        // With neither a pointer nor a complete snapshot nothing is logged here, as for a folder
        // that has never had a snapshot.
        Platform::Log::Warning(Tag + "Restoring " + *newest +
                               ", the newest complete snapshot: " + problem);
    } else if (filesManager_->ExistsFile(GetCurrentPointerPath())) {
        Platform::Log::Error(Tag + "ReadCurrentId error: " + problem);
    }
    return newest;
}

void LocalSnapshotStore::CleanupSnapshots(int retain, const std::optional<std::string>& keepFrom) {
    std::vector<std::string> ids = ListSnapshotIds();
    bool unfinished = false;
    for (const std::string& id : ids) {
        // Unfinished folders go whatever their age, keepFrom included, so a cleanup must not run
        // between BeginSnapshot and Commit.
        if (!filesManager_->ExistsFile(GetManifestPath(id))) {
            unfinished = true;
            Result removed = filesManager_->DeleteDirectory(GetSnapshotDir(id));
            if (!removed.Success()) Platform::Log::Error(Tag + removed.ErrorMessage());
        }
    }
    // Listed again rather than filtered, so a folder that could not be deleted still counts.
    if (unfinished) ids = ListSnapshotIds();
    if (static_cast<int>(ids.size()) <= retain) return;
    std::set<std::string> kept;
    std::string ignored;
    // These two are kept before the count is filled. With retain 3, snapshots A to E from oldest
    // to newest, current B and newest complete E, the loop below adds D, and A and C are removed.
    // With retain 1 both B and E would still stay.
    if (std::optional<std::string> current = PointedId(ignored)) kept.insert(*current);
    if (std::optional<std::string> newest = NewestCompleteId(ids)) kept.insert(*newest);
    for (auto it = ids.rbegin(); it != ids.rend() && static_cast<int>(kept.size()) < retain; ++it) {
        kept.insert(*it);
    }
    for (const std::string& id : ids) {
        if (kept.contains(id) || (keepFrom && id >= *keepFrom)) continue;
        Result removed = filesManager_->DeleteDirectory(GetSnapshotDir(id));
        if (!removed.Success()) Platform::Log::Error(Tag + removed.ErrorMessage());
        // Dropped even when the deletion failed, since the folder may have lost some of its files
        // and must be judged anew.
        verdicts_.erase(id);
        if (journalRead_.first == id) ForgetJournal();
    }
}

std::string LocalSnapshotStore::GetStatePath(std::string_view key) const {
    // Looks the active snapshot up on every call, so the path can change after a commit, and the
    // first call may read whole snapshots.
    if (std::optional<std::string> active = FindActiveId()) {
        return GetStatePathInSnapshot(*active, key);
    }
    return GetFlatStatePath(key);
}

std::string LocalSnapshotStore::GetStatePathInSnapshot(const std::string& snapshotId,
                                                       std::string_view key) const {
    return GetSnapshotDir(snapshotId) + "/" + std::string(key) + StateExtension;
}

std::string LocalSnapshotStore::GetFlatStatePath(std::string_view key) const {
    return dataPath_ + "/" + std::string(key) + StateExtension;
}

std::string LocalSnapshotStore::GetSnapshotDir(const std::string& snapshotId) const {
    return GetSnapshotsPath() + "/" + snapshotId;
}

std::string LocalSnapshotStore::GetSnapshotsPath() const {
    return dataPath_ + "/" + SnapshotsFolderName;
}

std::string LocalSnapshotStore::GetManifestPath(const std::string& snapshotId) const {
    return GetSnapshotDir(snapshotId) + "/" + ManifestFileName;
}

std::string LocalSnapshotStore::GetJournalPath(const std::string& snapshotId) const {
    return GetSnapshotDir(snapshotId) + "/" + JournalFileName;
}

std::string LocalSnapshotStore::GetCurrentPointerPath() const {
    return dataPath_ + "/" + CurrentFileName;
}

LocalSnapshotStore::Result LocalSnapshotStore::CopyFromCurrent(const std::string& newId) {
    std::optional<std::string> active = FindActiveId();
    // Nothing to copy from counts as success, leaving the new folder as it was.
    if (!active) return {};
    std::string problem;
    const std::shared_ptr<const SnapshotJournal> journal = ReadJournal(*active, problem);
    const std::string pattern = std::string("*") + StateExtension;
    for (const std::string& path : filesManager_->GetFiles(GetSnapshotDir(*active), pattern,
                                                           SearchOption::TopDirectoryOnly)) {
        const std::string copy = GetSnapshotDir(newId) + "/" + FileName(path);
        const std::optional<std::string_view> entry = EntryOf(journal.get(), FileName(path));
        // The entry is written still encoded, without decoding it. It is flushed together with its
        // name because the copy gets no journal entry here that could stand for it after a power
        // cut.
        Result copied = entry ? filesManager_->SaveTextFilesInPlace(
                                    {{copy, *entry}}, IFilesManager::Flushed::BytesAndNames)
                              : filesManager_->CopyFile(path, copy, true);
        // The first failure ends the copying and leaves the files copied so far in the new folder.
        if (!copied.Success()) return copied;
    }
    return {};
}

}  // namespace ZazeZode::Core
