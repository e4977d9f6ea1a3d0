/*
 * Exercises the local file manager on a real temporary folder: plain, encoded, atomic and in-place
 * saves, loads, moves, listings, name patterns, zip packing and digests. The fixture gives a test
 * its own folder and a manager rooted in the data folder below it, with a reversible coder that
 * makes encoded bytes easy to predict. Saves are mostly checked by reading the disk directly, so a
 * mistake in saving cannot be hidden by a matching one in loading. Tests about failure and power
 * loss build another manager over a substitute disk, which either stops halfway through a write or
 * loses what was not flushed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/security/Security.h"
#include "core/files/FileErrorCodes.h"
#include "core/files/LocalFilesManager.h"
#include "core/files/PosixFileWriter.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/log/LogCapture.h"
#include "tests/support/CrashingDisk.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/PassThroughDisk.h"
#include "tests/support/Support.h"

using namespace ZazeZode::Core;
using ZazeZode::Common::Utils::AsyncResult;
namespace fs = std::filesystem;

namespace {

// A reversible stand-in: "ENC:" + text; decoding anything else fails like a tampered file.
class FakeCoder final : public ICoder {
public:
    bool IsEncoded(std::string_view state) const override { return state.starts_with("ENC:"); }
    AsyncResult<std::string> Encode(std::string_view state) const override {
        // Empty text is the one input refused here, which gives the tests a way to make encoding
        // fail on demand.
        if (state.empty()) return AsyncResult<std::string>::Failure(1, "[FakeCoder] empty");
        return "ENC:" + std::string(state);
    }
    AsyncResult<std::string> Decode(std::string_view encoded) const override {
        if (!IsEncoded(encoded)) return AsyncResult<std::string>::Failure(1, "[FakeCoder] altered");
        // Skips the four characters of the mark: "ENC:state" gives "state".
        return std::string(encoded.substr(4));
    }
};

// A disk that fills up: writes the first half of the bytes, then fails.
class FailingWriter final : public TestSupport::PassThroughDisk {
public:
    AsyncResult<> Write(const std::string& path, std::string_view bytes, bool durable) override {
        ++calls;
        // The half really reaches the disk, so a caller that cleans up has something to remove: of
        // 8192 bytes, 4096 are written. The outcome of this inner write is dropped, because the
        // call reports a failure either way.
        PosixFileWriter().Write(path, bytes.substr(0, bytes.size() / 2), durable).Success();
        return AsyncResult<>::Failure(FileErrorCodes::IOError, "No space left on device");
    }
    // Lets a test see how many writes were asked for, and so that a failed one was not tried
    // again.
    int calls = 0;
};

// Returns the raw bytes, with no conversion. A file that cannot be opened gives an empty string,
// the same as an empty file, so a test that expects "" has to check separately that the file
// exists.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Prepares files without the manager under test. It makes the parent folders, cuts an existing
// file to the new text, and writes through a link if one stands under the name.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Lists one folder without descending. Iteration order is unspecified, so the names are sorted to
// compare with a fixed list; comparing the whole list also exposes leftover temporaries.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Uses lstat so that a symbolic link would give its own inode, not that of its target. An equal
// number before and after a save means the file was written over and not replaced.
ino_t InodeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

class LocalFilesManagerTest : public TestSupport::LoopTest {
protected:
    LocalFilesManagerTest() {
        // No loop is run in the constructor, so Init has to be complete on return. The check for
        // completion comes first and guards the reading of the result.
        Platform::Task<AsyncResult<>> init = files_.Init();
        EXPECT_TRUE(init.IsCompleted() && init.Result().Success());
    }

    std::string At(const std::string& name) const { return (dir_.Path() / name).string(); }

    // Drives the loop until the task is done, then hands out its result. A task that ends
    // cancelled throws from Result(), so a test of cancellation runs the loop itself instead.
    template <class T>
    T Await(Platform::Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // The order of these members matters: files_ is built from dir_ and coder_, so it must be
    // declared after them. Destruction runs in reverse, so the manager is gone before the folder
    // object.
    TestSupport::TempDir dir_;
    std::shared_ptr<FakeCoder> coder_ = std::make_shared<FakeCoder>();
    LocalFilesManager files_{coder_, LocalFilesSettings::FromDataDir(dir_.Path() / "data")};
};

TEST_F(LocalFilesManagerTest, InitCreatesBothRootsUnderTheDataFolder) {
    EXPECT_EQ(files_.DataPath(), (dir_.Path() / "data").generic_string());
    // The cache root lies inside the data root, which is why listings of the temporary folder
    // elsewhere show "data" and no separate cache entry.
    EXPECT_EQ(files_.CachePath(), (dir_.Path() / "data/Cache").generic_string());
    EXPECT_TRUE(fs::is_directory(files_.DataPath()));
    EXPECT_TRUE(fs::is_directory(files_.CachePath()));
    EXPECT_EQ(files_.GetDataPath("Save"), files_.DataPath() + "/Save");
    EXPECT_EQ(files_.GetCachePath("SaveCache"), files_.CachePath() + "/SaveCache");
}

TEST_F(LocalFilesManagerTest, InitRefusesEmptyRootsAndRootsBlockedByAFile) {
    LocalFilesManager unset(coder_, LocalFilesSettings{});
    Platform::Task<AsyncResult<>> init = unset.Init();
    EXPECT_FALSE(init.Result().Success());

    Write(dir_.Path() / "blocked", "a file");
    // A regular file stands where the data folder should be, so the folder cannot be created and
    // Init reports an input/output error.
    LocalFilesManager blocked(coder_, LocalFilesSettings::FromDataDir(dir_.Path() / "blocked"));
    Platform::Task<AsyncResult<>> blockedInit = blocked.Init();
    EXPECT_EQ(blockedInit.Result().ErrorCode(), FileErrorCodes::IOError);
}

TEST_F(LocalFilesManagerTest, TextAndBytesRoundTripExactly) {
    const std::string text = "{\"name\":\"Бункер\"}\n";
    ASSERT_TRUE(files_.SaveTextFile(At("a.json"), text).Success());
    EXPECT_EQ(Read(At("a.json")), text) << "no byte-order mark, no newline conversion";
    EXPECT_EQ(files_.LoadTextFile(At("a.json")).Result(), text);
    const auto bytes = files_.LoadByteFile(At("a.json")).Result();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);

    // The new text is shorter than the old one, so without truncation the tail of the JSON would
    // still follow "short".
    ASSERT_TRUE(files_.SaveTextFile(At("a.json"), "short").Success());
    EXPECT_EQ(Read(At("a.json")), "short") << "a save truncates";
}

TEST_F(LocalFilesManagerTest, LoadingTextDropsAByteOrderMarkAndRepairsBadUtf8) {
    Write(At("bom.txt"), "\xef\xbb\xbfhello");
    EXPECT_EQ(files_.LoadTextFile(At("bom.txt")).Result(), "hello");
    // The literal is split because a hex escape takes every hex digit that follows: "\xffb" would
    // be read as one escape, not as a byte and the letter b.
    Write(At("bad.txt"),
          "a\xff"
          "b");
    // The single invalid byte becomes U+FFFD, which is EF BF BD in UTF-8, and its neighbours stay
    // as they were.
    EXPECT_EQ(files_.LoadTextFile(At("bad.txt")).Result(),
              "a\xef\xbf\xbd"
              "b");
}

TEST_F(LocalFilesManagerTest, MissingFilesFailWithCodeOneAndThePath) {
    const std::string missing = At("nowhere/missing.state");
    // The loads return different types, so their results are converted to the form without a value
    // to fit one list. The conversion has to carry the error code and message along. The parent
    // folder is missing too, and that still counts as a missing file.
    for (const AsyncResult<>& result :
         {AsyncResult<>(files_.LoadTextFile(missing)), AsyncResult<>(files_.LoadByteFile(missing)),
          AsyncResult<>(files_.LoadEncodeFile(missing)),
          AsyncResult<>(files_.GetFileMD5Hash("abc123", "secret", missing))}) {
        EXPECT_EQ(result.ErrorCode(), FileErrorCodes::FileMissing);
        EXPECT_EQ(result.ErrorMessage(), "[LocalFilesManager] File dont exist " + missing);
    }
}

TEST_F(LocalFilesManagerTest, AFolderInPlaceOfAFileIsAnIOErrorNotAMissingFile) {
    fs::create_directories(At("folder"));
    auto loaded = files_.LoadTextFile(At("folder"));
    EXPECT_EQ(loaded.ErrorCode(), FileErrorCodes::IOError);
    EXPECT_EQ(files_.SaveTextFile(At("folder"), "x").ErrorCode(), FileErrorCodes::IOError);
    // The folder is empty, so a plain remove would delete it. The manager has to notice that it is
    // not a file and leave it there.
    EXPECT_EQ(files_.DeleteFile(At("folder")).ErrorCode(), FileErrorCodes::IOError);
    EXPECT_TRUE(fs::is_directory(At("folder")));
}

TEST_F(LocalFilesManagerTest, AsynchronousLoadsResumeWithTheResult) {
    Write(At("a.state"), "ENC:payload");
    // The loads are all started before the first is awaited, so they must not disturb one
    // another's results, whatever order they finish in.
    Platform::Task<AsyncResult<std::string>> text = files_.LoadTextFileAsync(At("a.state"));
    Platform::Task<AsyncResult<IFilesManager::Bytes>> bytes =
        files_.LoadByteFileAsync(At("a.state"));
    Platform::Task<AsyncResult<std::string>> decoded = files_.LoadEncodeFileAsync(At("a.state"));
    Platform::Task<AsyncResult<std::string>> missing = files_.LoadEncodeFileAsync(At("b.state"));
    EXPECT_EQ(Await(text).Result(), "ENC:payload");
    // The byte load leaves the coder's mark in place: 4 characters of "ENC:" and 7 of "payload"
    // make 11.
    EXPECT_EQ(Await(bytes).Result().size(), 11u);
    EXPECT_EQ(Await(decoded).Result(), "payload");
    EXPECT_EQ(Await(missing).ErrorCode(), FileErrorCodes::FileMissing);
}

TEST_F(LocalFilesManagerTest, CancelledEncodedLoadEndsCancelled) {
    Write(At("a.state"), "ENC:payload");
    Platform::CancellationTokenSource source;
    // The token is cancelled before the load begins, so the outcome does not depend on timing.
    source.Cancel();
    Platform::Task<AsyncResult<std::string>> load =
        files_.LoadEncodeFileAsync(At("a.state"), source.Token());
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
    // Cancellation is not reported as a failed AsyncResult: the task itself ends cancelled, and
    // asking for its result throws.
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_THROW(load.Result(), Platform::OperationCanceledException);
}

TEST_F(LocalFilesManagerTest, EncodedFilesGoThroughTheCoder) {
    ASSERT_TRUE(files_.SaveEncodeFile(At("s.state"), "state").Success());
    EXPECT_EQ(Read(At("s.state")), "ENC:state");
    ASSERT_TRUE(files_.SecureSaveEncodeFile(At("t.state"), "other").Success());
    EXPECT_EQ(Read(At("t.state")), "ENC:other");
    EXPECT_EQ(files_.LoadEncodeFile(At("t.state")).Result(), "other");

    // Without the "ENC:" mark the coder refuses the text. Its own message must come through, so
    // that a damaged file can be told from an absent one.
    Write(At("s.state"), "edited by hand");
    auto altered = files_.LoadEncodeFile(At("s.state"));
    EXPECT_EQ(altered.ErrorMessage(), "[FakeCoder] altered") << "the coder's failure, not a miss";
}

TEST_F(LocalFilesManagerTest, EncodingFailureIsLoggedAndWritesNothing) {
    Platform::LogCapture log;
    Write(At("s.state"), "ENC:old");
    // Both ways of saving have to encode before they touch the target. If the file were opened
    // first, the refused empty text would already have cost the old contents.
    for (bool secure : {false, true}) {
        auto saved = secure ? files_.SecureSaveEncodeFile(At("s.state"), "")
                            : files_.SaveEncodeFile(At("s.state"), "");
        EXPECT_FALSE(saved.Success());
        EXPECT_EQ(Read(At("s.state")), "ENC:old");
    }
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[FakeCoder] empty"));
    // The full listing also shows that the secure save left no temporary beside the file.
    EXPECT_EQ(Names(dir_.Path()), (std::vector<std::string>{"data", "s.state"}));
}

// Files saved together: every one written and encoded, side by side; a text the coder refuses
// leaves every file as it was; a file that cannot be written is named, and the rest written.
TEST_F(LocalFilesManagerTest, EncodedFilesSavedTogetherAreAllWrittenOrTheFailureNamed) {
    std::vector<IFilesManager::FileText> files;
    // The lengths differ widely, from 1 to 100000 characters, so a text written under the wrong
    // name or cut short would show.
    const std::vector<std::string> texts = {"a", "bb", std::string(100000, 'c'), "d"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        files.push_back({At("f" + std::to_string(i) + ".state"), texts[i]});
    }
    ASSERT_TRUE(files_.SaveEncodeFilesDurably(files).Success());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(Read(files[i].path), "ENC:" + texts[i]);

    Platform::LogCapture log;
    // The first file gets a valid new text and the second a refused one. If writing began before
    // every text was encoded, the first file would already read "ENC:changed".
    files[1].text = "";
    files[0].text = "changed";
    EXPECT_FALSE(files_.SaveEncodeFilesDurably(files).Success());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[FakeCoder] empty"));
    EXPECT_EQ(Read(files[0].path), "ENC:a") << "nothing is written";

    // Now every text can be encoded, but one path lies in a folder that does not exist. The other
    // files are still written, so a failure here does not mean that the disk is unchanged.
    files[1] = {At("missing/f1.state"), "bb"};
    const AsyncResult<> failed = files_.SaveEncodeFilesDurably(files);
    EXPECT_FALSE(failed.Success());
    EXPECT_NE(failed.ErrorMessage().find(At("missing/f1.state")), std::string::npos)
        << failed.ErrorMessage();
    // "changed" is still in the list from the refused attempt above, and this time it reaches the
    // disk.
    EXPECT_EQ(Read(files[0].path), "ENC:changed");
    EXPECT_EQ(Read(files[3].path), "ENC:d");
}

// An existing file is written over its own blocks and cut to its new size, never through a
// link: a file linked in under its name keeps its bytes. Flushed or not, alike.
TEST_F(LocalFilesManagerTest, EncodedFilesSavedTogetherAreWrittenInPlaceNeverThroughALink) {
    for (const bool durable : {true, false}) {
        SCOPED_TRACE(durable ? "durable" : "not flushed");
        for (const char* name : {"long.state", "outside", "hard.state", "soft.state"}) {
            // The second round starts from clean names: creating a link throws if its name is
            // taken, and writing to a leftover hard link would alter the file it shares.
            fs::remove(At(name));
        }
        // Going from 10000 bytes to 9 ("ENC:short") or 5 ("short") shows that the file is cut
        // after being written over.
        Write(At("long.state"), std::string(10000, 'x'));
        Write(At("outside"), "outside");
        fs::create_hard_link(At("outside"), At("hard.state"));
        fs::create_symlink(At("outside"), At("soft.state"));
        const ino_t inode = InodeOf(At("long.state"));
        const std::vector<IFilesManager::FileText> files = {
            {At("long.state"), "short"}, {At("hard.state"), "h"}, {At("soft.state"), "s"}};
        if (durable) {
            ASSERT_TRUE(files_.SaveEncodeFilesDurably(files).Success());
        } else {
            ASSERT_TRUE(
                files_.SaveTextFilesInPlace(files, IFilesManager::Flushed::Nothing).Success());
        }
        // The two calls differ in more than flushing: the durable one passes the texts through the
        // coder, the other writes them as given.
        const std::string mark = durable ? "ENC:" : "";
        EXPECT_EQ(Read(At("long.state")), mark + "short");
        EXPECT_EQ(InodeOf(At("long.state")), inode) << "the same file, not a new one";
        EXPECT_EQ(Read(At("hard.state")), mark + "h");
        EXPECT_EQ(Read(At("soft.state")), mark + "s");
        // The link is replaced by a regular file of its own, while the file it pointed to is left
        // alone.
        EXPECT_FALSE(fs::is_symlink(At("soft.state")));
        EXPECT_EQ(Read(At("outside")), "outside");
    }
}

// What the coder makes of texts and bytes, as the encoded saves and loads of files do.
TEST_F(LocalFilesManagerTest, TextsEncodeAndBytesDecodeAsEncodedFilesDo) {
    std::vector<std::string_view> texts;
    std::vector<std::string> many;
    for (int i = 0; i < 20; ++i) many.push_back("text " + std::to_string(i));
    // The views point into the strings of many, so they are taken once that vector has stopped
    // growing. Growth moves the strings and would leave earlier views dangling.
    texts.assign(many.begin(), many.end());
    AsyncResult<std::vector<std::string>> encoded = files_.EncodeTexts(texts);
    ASSERT_TRUE(encoded.Success());
    ASSERT_EQ(encoded.Result().size(), many.size());
    for (std::size_t i = 0; i < many.size(); ++i) EXPECT_EQ(encoded.Result()[i], "ENC:" + many[i]);
    // Into rooms of their lengths, side by side in one buffer.
    std::string room;
    for (const std::string& text : many) room += "-" + std::string(4 + text.size(), '?');
    std::vector<char*> outs;
    // A slot is one dash followed by room for the mark and the text, and the pointer skips the
    // dash. "text 0" has 6 characters, so the first pointer is at 1 and the next at 1 + 5 + 6 =
    // 12. The pointers hold while room is not resized.
    for (std::size_t i = 0, at = 1; i < many.size(); at += 5 + many[i++].size()) {
        outs.push_back(room.data() + at);
    }
    ASSERT_TRUE(files_.EncodeTextsInto(texts, outs).Success());
    std::string expected;
    for (const std::string& text : many) expected += "-ENC:" + text;
    // The dashes between the slots must survive: an encoded text that ran past its room would
    // overwrite the next one.
    EXPECT_EQ(room, expected);

    Platform::LogCapture log;
    // One refused text in the middle of twenty has to fail the whole batch, in both forms of the
    // call.
    texts[13] = "";
    EXPECT_FALSE(files_.EncodeTexts(texts).Success());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[FakeCoder] empty"));
    // Cleared so that the message from the first call cannot satisfy the check on the second.
    log.Clear();
    EXPECT_FALSE(files_.EncodeTextsInto(texts, outs).Success());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[FakeCoder] empty"));

    // The byte-order mark has to go before the coder sees the text: with three bytes ahead of
    // "ENC:" it would refuse it as altered.
    EXPECT_EQ(files_
                  .DecodeBytes("\xef\xbb\xbf"
                               "ENC:t\xff")
                  .Result(),
              "t\xef\xbf\xbd")
        << "a byte-order mark dropped and bad UTF-8 repaired, as a load does";
    EXPECT_EQ(files_.DecodeBytes("other").ErrorMessage(), "[FakeCoder] altered");
}

// A moved folder comes back after a power cut under its new name, without what was removed
// from it before; a move onto anything there, or of what is not a folder, changes nothing.
TEST_F(LocalFilesManagerTest, AMovedFolderIsDurableWithoutWhatWasRemovedFromIt) {
    Write(At("a/kept"), "k");
    Write(At("a/gone"), "g");
    Write(At("file"), "f");
    fs::create_directory(At("empty"));
    auto disk = std::make_shared<TestSupport::CrashingDisk>(dir_.Path());
    LocalFilesManager files(coder_, LocalFilesSettings::FromDataDir(dir_.Path() / "data"), disk);
    // A bare POSIX rename would accept two of these: it replaces an empty folder, and renaming a
    // folder to itself succeeds without doing anything. The manager has to refuse them itself.
    for (const char* onto : {"file", "empty", "a"}) {
        EXPECT_FALSE(files.MoveDirectory(At("a"), At(onto), true).Success()) << onto;
    }
    for (const char* from : {"file", "missing"}) {
        EXPECT_FALSE(files.MoveDirectory(At(from), At("b"), true).Success()) << from;
    }
    EXPECT_EQ(Names(At("a")), (std::vector<std::string>{"gone", "kept"}));
    // Deleting a file does not by itself survive a power cut. The move that follows, with true as
    // its last argument, has to make the removal durable along with the new name.
    ASSERT_TRUE(files.DeleteFile(At("a/gone")).Success());
    ASSERT_TRUE(files.MoveDirectory(At("a"), At("b"), true).Success());
    disk->CutPower();
    EXPECT_FALSE(fs::exists(At("a")));
    EXPECT_EQ(Names(At("b")), std::vector<std::string>{"kept"});
    EXPECT_EQ(Read(At("b/kept")), "k");
    // Without its names inside, only the rename is durable.
    ASSERT_TRUE(files.DeleteFile(At("b/kept")).Success());
    ASSERT_TRUE(files.MoveDirectory(At("b"), At("c"), false).Success());
    disk->CutPower();
    EXPECT_FALSE(fs::exists(At("b")));
    // The deleted file is back: with false, the removal inside the folder was never flushed and
    // the cut undid it, while the move to the new name held.
    EXPECT_EQ(Names(At("c")), std::vector<std::string>{"kept"});
}

TEST_F(LocalFilesManagerTest, SecureSaveReplacesTheFileAndLeavesNoTemporary) {
    Write(At("s.state"), "old");
    ASSERT_TRUE(files_.SecureSaveTextFile(At("s.state"), "new").Success());
    EXPECT_EQ(Read(At("s.state")), "new");
    // A temporary left by an interrupted save is overwritten, not appended to.
    Write(At("s.state.tmp"), "stale stale stale");
    ASSERT_TRUE(files_.SecureSaveTextFile(At("s.state"), "newer").Success());
    EXPECT_EQ(Read(At("s.state")), "newer");
    // "data" is the root made by the fixture's Init; apart from it just the saved file may remain.
    EXPECT_EQ(Names(dir_.Path()), (std::vector<std::string>{"data", "s.state"}));
    // Nor is one linked in its place written through.
    Write(At("outside"), "outside");
    fs::create_symlink(At("outside"), At("s.state.tmp"));
    // The temporary's name is now a link. Opening it for writing would truncate the file it points
    // to, so the save has to put a new file under that name.
    ASSERT_TRUE(files_.SecureSaveTextFile(At("s.state"), "newest").Success());
    EXPECT_EQ(Read(At("s.state")), "newest");
    EXPECT_EQ(Read(At("outside")), "outside");
}

// Runs one way of writing per row on a disk that forgets unflushed changes, then compares what is
// left. A name that was never flushed leaves no file; a durable name with unflushed bytes leaves
// an empty one; both flushed leave the new text. An unflushed rename leaves the old file under the
// target name.
TEST_F(LocalFilesManagerTest, WhatEachWriteLeavesAfterAPowerCut) {
    struct Case {
        const char* name;
        std::function<void(LocalFilesManager&, const std::string&)> write;
        const char* after;  // the file's text after the cut; null: no file
    };
    // Rows that differ in one step are meant to be read together. Flushing bytes alone loses a new
    // file, because its name is not durable, but keeps the new text when an earlier durable save
    // had already secured the name.
    const Case cases[] = {
        {"plain save",
         [](LocalFilesManager& f, const std::string& p) { (void)f.SaveTextFile(p, "new"); },
         nullptr},
        {"plain save over a file",
         [](LocalFilesManager& f, const std::string& p) {
             (void)f.SaveTextFile(p, "old");
             (void)f.FlushFiles({p});
             (void)f.SaveTextFile(p, "new");
         },
         ""},
        {"plain save, flushed",
         [](LocalFilesManager& f, const std::string& p) {
             (void)f.SaveTextFile(p, "new");
             (void)f.FlushFiles({p});
         },
         "new"},
        {"secure save",
         [](LocalFilesManager& f, const std::string& p) { (void)f.SecureSaveTextFile(p, "new"); },
         "new"},
        {"encoded files saved durably",
         [](LocalFilesManager& f, const std::string& p) {
             (void)f.SaveEncodeFilesDurably({{p, "new"}, {p + "2", "other"}});
         },
         "ENC:new"},
        {"files saved in place, durably",
         [](LocalFilesManager& f, const std::string& p) {
             (void)f.SaveTextFilesInPlace({{p, "new"}, {p + "2", "other"}},
                                          IFilesManager::Flushed::BytesAndNames);
         },
         "new"},
        {"files saved in place over a file, not flushed",
         [](LocalFilesManager& f, const std::string& p) {
             (void)f.SaveTextFilesInPlace({{p, "old"}}, IFilesManager::Flushed::BytesAndNames);
             (void)f.SaveTextFilesInPlace({{p, "new"}}, IFilesManager::Flushed::Nothing);
         },
         ""},
        {"a new file saved in place, its bytes flushed",
         [](LocalFilesManager& f, const std::string& p) {
             (void)f.SaveTextFilesInPlace({{p, "new"}}, IFilesManager::Flushed::Bytes);
         },
         nullptr},
        {"files saved in place over a file, their bytes flushed",
         [](LocalFilesManager& f, const std::string& p) {
             (void)f.SaveTextFilesInPlace({{p, "old"}}, IFilesManager::Flushed::BytesAndNames);
             (void)f.SaveTextFilesInPlace({{p, "new"}}, IFilesManager::Flushed::Bytes);
         },
         "new"},
        {"a file renamed in place of another",
         [](LocalFilesManager& f, const std::string& p) {
             (void)f.SaveTextFilesInPlace({{p, "old"}}, IFilesManager::Flushed::BytesAndNames);
             (void)f.SaveTextFile(p + ".other", "new");
             (void)f.FlushFiles({p + ".other"});
             (void)f.RenameFile(p + ".other", p);
         },
         "old"},
        {"copy",
         [this](LocalFilesManager& f, const std::string& p) {
             // The source is written without the manager and nothing is flushed after the copy, so
             // the copy itself has to make its target durable.
             Write(At("source"), "new");
             (void)f.CopyFile(At("source"), p, true);
         },
         "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row starts without the folder and with a new disk, so nothing flushed by the row
        // before can carry over.
        fs::remove_all(dir_.Path() / "deep");
        auto disk = std::make_shared<TestSupport::CrashingDisk>(dir_.Path());
        LocalFilesManager files(coder_, LocalFilesSettings::FromDataDir(dir_.Path() / "data"),
                                disk);
        // The folder is made through the manager on the crashing disk. It has to be durable by
        // itself, because a lost parent would take the file with it and hide the result of the
        // row.
        ASSERT_TRUE(files.CreateDirectory(At("deep/er")).Success());
        const std::string path = At("deep/er/file");
        c.write(files, path);
        disk->CutPower();
        EXPECT_TRUE(fs::is_directory(At("deep/er"))) << "a created folder is durable";
        if (c.after == nullptr) {
            EXPECT_FALSE(fs::exists(path)) << "its name was never flushed";
        } else {
            // Existence is required first because Read gives "" for a missing file too, and some
            // rows expect exactly an empty file.
            ASSERT_TRUE(fs::exists(path));
            EXPECT_EQ(Read(path), c.after);
        }
    }
}

TEST_F(LocalFilesManagerTest, FailedSecureWriteLeavesTheOldFileWhole) {
    auto writer = std::make_shared<FailingWriter>();
    LocalFilesManager failing(coder_, LocalFilesSettings::FromDataDir(dir_.Path()), writer);
    // The sizes are chosen to match: half of the 8192 new bytes is 4096, the length of the old
    // file. A half-written target would have the right size, so the contents are compared.
    const std::string old(4096, 'o');
    Write(At("s.state"), old);

    auto saved = failing.SecureSaveTextFile(At("s.state"), std::string(8192, 'n'));
    EXPECT_EQ(saved.ErrorCode(), FileErrorCodes::IOError);
    // A single write means that the save gave up at the first failure and did not fall back to
    // writing the target directly.
    EXPECT_EQ(writer->calls, 1);
    EXPECT_EQ(Read(At("s.state")), old);
    EXPECT_FALSE(fs::exists(At("s.state.tmp"))) << "the half-written temporary is removed";

    auto encoded = failing.SecureSaveEncodeFile(At("s.state"), "new state");
    EXPECT_FALSE(encoded.Success());
    EXPECT_EQ(Read(At("s.state")), old);
}

TEST_F(LocalFilesManagerTest, SecureSaveThatCannotBeMovedInPlaceKeepsWhatWasThere) {
    // A folder in the way: the rename fails after the temporary is complete.
    fs::create_directories(At("s.state/inside"));
    auto saved = files_.SecureSaveTextFile(At("s.state"), "new");
    EXPECT_EQ(saved.ErrorCode(), FileErrorCodes::IOError);
    // The folder in the way keeps its contents: the save must not clear the place to make its
    // rename succeed.
    EXPECT_TRUE(fs::is_directory(At("s.state/inside")));
    // The temporary was complete this time, yet it is removed as well, because the save as a whole
    // failed.
    EXPECT_FALSE(fs::exists(At("s.state.tmp")));
}

TEST_F(LocalFilesManagerTest, SecureSaveIntoAMissingFolderFailsAndLeavesNothing) {
    auto saved = files_.SecureSaveTextFile(At("missing/s.state"), "new");
    EXPECT_EQ(saved.ErrorCode(), FileErrorCodes::IOError);
    // A secure save does not create parent folders, so a caller has to make them first.
    EXPECT_FALSE(fs::exists(At("missing")));
}

TEST_F(LocalFilesManagerTest, ReplaceFileMovesOrReplacesInOneStep) {
    Write(At("src"), "one");
    ASSERT_TRUE(files_.ReplaceFile(At("src"), At("dst")).Success()) << "a missing target";
    EXPECT_EQ(Read(At("dst")), "one");
    EXPECT_FALSE(fs::exists(At("src")));

    Write(At("src"), "two");
    ASSERT_TRUE(files_.ReplaceFile(At("src"), At("dst")).Success());
    EXPECT_EQ(Read(At("dst")), "two");
    EXPECT_FALSE(fs::exists(At("src")));

    // The replace above used up the source, so this one finds none. It must fail before touching
    // the target, which keeps "two".
    EXPECT_EQ(files_.ReplaceFile(At("src"), At("dst")).ErrorCode(), FileErrorCodes::FileMissing);
    EXPECT_EQ(Read(At("dst")), "two");
}

TEST_F(LocalFilesManagerTest, ReplaceFileWorksAcrossFileSystems) {
    const fs::path other = "/dev/shm";
    struct stat here {
    }, there{};
    // Skips when the second place is absent, is on the same device or cannot be written to. A
    // rename cannot cross file systems, so two devices are needed to make the manager carry the
    // bytes over another way.
    if (::stat(dir_.Path().c_str(), &here) != 0 || ::stat(other.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev || ::access(other.c_str(), W_OK) != 0) {
        GTEST_SKIP() << "no second writable file system";
    }
    // The process id keeps test runs at the same time from using one another's file.
    const fs::path source = other / ("bunker-replace-" + std::to_string(::getpid()));
    Write(source, "across");
    Write(At("dst"), "old");
    EXPECT_TRUE(files_.ReplaceFile(source.string(), At("dst")).Success());
    EXPECT_EQ(Read(At("dst")), "across");
    EXPECT_FALSE(fs::exists(source));
    // Carrying the bytes over must leave no partial or temporary file beside the target.
    EXPECT_EQ(Names(dir_.Path()), (std::vector<std::string>{"data", "dst"}));
    // This file is outside the temporary folder, so it is removed here in case the replace failed.
    // Removing a missing file is harmless, and the checks above are of the kind that lets the test
    // go on to this line.
    fs::remove(source);
}

TEST_F(LocalFilesManagerTest, CopyAndMoveOverwriteOnlyWhenAsked) {
    for (bool move : {false, true}) {
        SCOPED_TRACE(move ? "move" : "copy");
        Write(At("src"), "new");
        Write(At("dst"), "old");
        // Gives both operations one shape, so that the same checks run first for copying and then
        // for moving.
        auto transfer = [&](bool overwrite) {
            return move ? files_.MoveFile(At("src"), At("dst"), overwrite)
                        : files_.CopyFile(At("src"), At("dst"), overwrite);
        };
        // The target exists, so without leave to overwrite the call fails and both files keep
        // their text.
        EXPECT_EQ(transfer(false).ErrorCode(), FileErrorCodes::IOError);
        EXPECT_EQ(Read(At("dst")), "old");
        EXPECT_EQ(Read(At("src")), "new");

        EXPECT_TRUE(transfer(true).Success());
        EXPECT_EQ(Read(At("dst")), "new");
        EXPECT_EQ(fs::exists(At("src")), !move);
        // Needed after a copy, which leaves its source; after a move there is nothing to remove.
        // Either way the listing below is the same.
        fs::remove(At("src"));
        EXPECT_EQ(Names(dir_.Path()), (std::vector<std::string>{"data", "dst"}));
    }
    EXPECT_EQ(files_.CopyFile(At("none"), At("x"), true).ErrorCode(), FileErrorCodes::FileMissing);
    EXPECT_EQ(files_.MoveFile(At("none"), At("x"), true).ErrorCode(), FileErrorCodes::FileMissing);
}

TEST_F(LocalFilesManagerTest, FoldersAndFilesAreCreatedCheckedAndDeleted) {
    ASSERT_TRUE(files_.CreateDirectory(At("a/b/c")).Success());
    EXPECT_TRUE(files_.CreateDirectory(At("a/b/c")).Success()) << "an existing folder";
    EXPECT_TRUE(files_.ExistsDirectory(At("a/b")));
    Write(At("a/b/c/f.txt"), "x");
    EXPECT_TRUE(files_.ExistsFile(At("a/b/c/f.txt")));
    EXPECT_FALSE(files_.ExistsFile(At("a/b/c")));
    EXPECT_FALSE(files_.ExistsDirectory(At("a/b/c/f.txt")));
    EXPECT_EQ(files_.CreateDirectory(At("a/b/c/f.txt")).ErrorCode(), FileErrorCodes::IOError);

    // The two deletes do not stand in for each other: this one refuses a file, as DeleteFile
    // refuses a folder. For a path that is already gone, both report success.
    EXPECT_EQ(files_.DeleteDirectory(At("a/b/c/f.txt")).ErrorCode(), FileErrorCodes::IOError);
    EXPECT_TRUE(files_.DeleteFile(At("a/b/c/f.txt")).Success());
    EXPECT_TRUE(files_.DeleteFile(At("a/b/c/f.txt")).Success()) << "already gone";
    Write(At("a/b/c/g.txt"), "x");
    // The folder still holds b/c/g.txt, so the delete has to take the contents with it.
    EXPECT_TRUE(files_.DeleteDirectory(At("a")).Success());
    EXPECT_FALSE(fs::exists(At("a")));
    EXPECT_TRUE(files_.DeleteDirectory(At("a")).Success()) << "already gone";
}

TEST_F(LocalFilesManagerTest, DeletingAFolderLeavesWhatItsLinksPointTo) {
    Write(At("keep/precious.txt"), "x");
    fs::create_directories(At("doomed"));
    // The link sits inside the folder to be deleted. A delete that followed it would empty "keep",
    // so the link itself has to be removed instead.
    fs::create_directory_symlink(At("keep"), At("doomed/link"));
    ASSERT_TRUE(files_.DeleteDirectory(At("doomed")).Success());
    EXPECT_EQ(Read(At("keep/precious.txt")), "x");
}

TEST_F(LocalFilesManagerTest, ListsMatchTheirPatternInTopOrAllFolders) {
    // The names are created out of order, "b.state" before "a.state", because the lists compared
    // below are expected in sorted order.
    for (const char* name :
         {"b.state", "a.state", "manifest", "sub/c.state", "sub/deep/d.state", "sub/deep/e.json"}) {
        Write(At(std::string("root/") + name), "x");
    }
    const std::string root = At("root");
    EXPECT_EQ(files_.GetFiles(root, "*.state", SearchOption::TopDirectoryOnly),
              (std::vector<std::string>{root + "/a.state", root + "/b.state"}));
    EXPECT_EQ(files_.GetFiles(root, "*.state", SearchOption::AllDirectories),
              (std::vector<std::string>{root + "/a.state", root + "/b.state", root + "/sub/c.state",
                                        root + "/sub/deep/d.state"}));
    // Counts a.state, b.state and manifest; the folder "sub" matches the pattern too but is not a
    // file.
    EXPECT_EQ(files_.GetFiles(root, "*", SearchOption::TopDirectoryOnly).size(), 3u);
    EXPECT_EQ(files_.GetDirectories(root, "*", SearchOption::AllDirectories),
              (std::vector<std::string>{root + "/sub", root + "/sub/deep"}));
    // The pattern is held against the folder's own name and not its path: d, two arbitrary
    // characters and p match "deep".
    EXPECT_EQ(files_.GetDirectories(root, "d??p", SearchOption::AllDirectories),
              (std::vector<std::string>{root + "/sub/deep"}));
    // A folder that does not exist gives an empty list and not an error, so a caller cannot tell
    // it from an empty folder.
    EXPECT_TRUE(files_.GetFiles(At("nowhere"), "*", SearchOption::AllDirectories).empty());
    EXPECT_TRUE(files_.GetDirectories(At("nowhere"), "*", SearchOption::AllDirectories).empty());

    // Both kinds from one reading, as the two lists give them; links followed.
    std::filesystem::create_symlink(At("root/sub"), At("root/linked"));
    std::filesystem::create_symlink(At("root/manifest"), At("root/alias"));
    const IFilesManager::FolderEntries entries = files_.ListFolder(root);
    EXPECT_EQ(entries.files, files_.GetFiles(root, "*", SearchOption::TopDirectoryOnly));
    EXPECT_EQ(entries.directories,
              files_.GetDirectories(root, "*", SearchOption::TopDirectoryOnly));
    // The link to a file counts as a file, so there are four: a.state, alias, b.state and
    // manifest. The link to "sub" is listed among the folders.
    EXPECT_EQ(entries.files.size(), 4u);
    EXPECT_EQ(entries.directories, (std::vector<std::string>{root + "/linked", root + "/sub"}));
    EXPECT_TRUE(files_.ListFolder(At("nowhere")).files.empty());
}

TEST(LocalFilesManagerPattern, WildcardsMatchWholeNames) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A pattern has to cover the whole name, so "a.state.tmp" fails "*.state". A star may stand
    // for nothing, as in ".state", while a question mark takes exactly one character, so "ac"
    // fails "a?c". Case counts. "*.*" also accepts "noext", which has no dot, so it cannot be
    // matched literally.
    const Case cases[] = {
        {"a.state", "*.state", true},   {"a.state.tmp", "*.state", false}, {"a.state", "*", true},
        {"noext", "*.*", true},         {".state", "*.state", true},       {"abc", "a?c", true},
        {"ac", "a?c", false},           {"aXbXc", "a*b*c", true},          {"aXbX", "a*b*c", false},
        {"manifest", "manifest", true}, {"Manifest", "manifest", false},   {"a", "**a**", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalFilesManager::MatchesPattern(c.name, c.pattern), c.matches)
            << c.name << " ~ " << c.pattern;
    }
}

TEST_F(LocalFilesManagerTest, PackedFolderUnpacksToTheSameTree) {
    Write(At("save/a.state"), "A");
    Write(At("save/sub/b.state"), "B");
    fs::create_directories(At("out"));
    auto packed = files_.PackZip("save.zip", At("save"), At("out"));
    ASSERT_TRUE(packed.Success()) << packed.ToString();
    EXPECT_TRUE(fs::exists(packed.Result()));
    // The result of packing is the path of the archive. Unpacking makes the target folder and the
    // folders below it, since "copy" does not exist yet.
    ASSERT_TRUE(files_.UnpackZip(packed.Result(), At("copy")).Success());
    EXPECT_EQ(Read(At("copy/a.state")), "A");
    EXPECT_EQ(Read(At("copy/sub/b.state")), "B");
    EXPECT_FALSE(files_.UnpackZip(At("none.zip"), At("copy")).Success());
}

TEST_F(LocalFilesManagerTest, FileDigestIsSignedWithTheKeyAndSecret) {
    Write(At("f.zip"), "abc");
    const std::string fileMd5 = "900150983cd24fb0d6963f7d28e17f72";  // MD5("abc")
    auto digest = files_.GetFileMD5Hash("1a2b3c", "secret", At("f.zip"));
    ASSERT_TRUE(digest.Success());
    // The digest is the key, a dash, and the MD5 of key, secret and file hash joined as text. The
    // file hash goes in as its 32 lowercase hex digits, not as 16 raw bytes, so uppercase digits
    // would change the result.
    EXPECT_EQ(digest.Result(),
              "1a2b3c-" + ZazeZode::Common::Security::GenerateMD5("1a2b3csecret" + fileMd5));
}

}  // namespace
