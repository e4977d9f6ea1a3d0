/*
 * Checks the journal's byte layout from both sides: Write and Lay produce it, Read takes it back
 * or refuses it with a reason. A head line holds the format, its version, the snapshot id and the
 * entry count; each entry follows as a line with name and length, its bytes and a line end. The
 * lengths mark where entries end, so the bytes themselves may hold separators.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SnapshotJournal.h"

namespace {

using ZazeZode::Core::SnapshotJournal;

constexpr const char* Id = "snapshot_20260102_030405_0000";

// Fixes the expected id, so a journal written for another snapshot counts as damaged.
std::optional<SnapshotJournal> Read(const std::string& bytes, std::string& problem) {
    return SnapshotJournal::Read(bytes, Id, problem);
}

TEST(SnapshotJournalTest, EveryEntryReadsBackAsWritten) {
    // The count of 7 is needed because a plain literal would end at the zero byte. The line ends
    // and the space are also the journal's own separators.
    const std::string binary("a\nb \0c\n", 7);
    const std::vector<SnapshotJournal::Entry> entries = {
        {"A.state", "Ebytes"}, {"With space.state", binary}, {"Empty.state", ""}};
    const std::string bytes = SnapshotJournal::Write(Id, entries);
    EXPECT_TRUE(
        bytes.starts_with(std::string("bunker-journal 1 ") + Id + " 3\nA.state 6\nEbytes\n"))
        << bytes;
    std::string problem;
    std::optional<SnapshotJournal> journal = Read(bytes, problem);
    ASSERT_TRUE(journal) << problem;
    for (const SnapshotJournal::Entry& entry : entries) {
        EXPECT_EQ(journal->Find(entry.name), entry.bytes) << entry.name;
    }
    EXPECT_FALSE(journal->Find("Other.state"));
    // Names may hold spaces, but the length on an entry's line must not become part of its name.
    EXPECT_FALSE(journal->Find("A.state 6"));
}

// Laid out in the room of a longer journal, a journal holds its own bytes and nothing after.
TEST(SnapshotJournalTest, AJournalLaidOutOverALongerOneHoldsOnlyItsOwnBytes) {
    const std::vector<SnapshotJournal::Entry> entries = {{"A.state", "Eaa"}, {"B.state", "Eb"}};
    std::string room = SnapshotJournal::Write(Id, {{"Long.state", std::string(500, 'x')}});
    // Lay writes the lines around the entries and returns where the bytes of each belong, in the
    // order given; filling them in is left to the caller.
    const std::vector<std::size_t> offsets =
        SnapshotJournal::Lay(Id, {{"A.state", 3}, {"B.state", 2}}, room);
    ASSERT_EQ(offsets.size(), 2u);
    room.replace(offsets[0], 3, "Eaa");
    room.replace(offsets[1], 2, "Eb");
    EXPECT_EQ(room, SnapshotJournal::Write(Id, entries));
}

// A journal cut short anywhere, or damaged in its structure, is refused with a reason: never
// read past its end, never trusted for a length it does not hold.
TEST(SnapshotJournalTest, ACutOrDamagedJournalIsRefused) {
    const std::string whole = SnapshotJournal::Write(Id, {{"A.state", "Eaa"}, {"B.state", "Eb"}});
    std::string problem;
    // Stops one byte short of the whole, so even a missing last line end is refused.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(Read(whole.substr(0, size), problem)) << "cut at " << size;
        EXPECT_FALSE(problem.empty());
    }
    const std::string head = std::string("bunker-journal 1 ") + Id;
    // Of the two huge lengths, the one of 14 digits fits in 64 bits and must fail against the
    // bytes left, while the one of 20 digits must already fail as a number.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"another snapshot's",
         SnapshotJournal::Write("snapshot_20260102_030406_0000", {{"A.state", "Eaa"}})},
        {"another format", "other-journal 1 " + std::string(Id) + " 0\n"},
        {"another version", "bunker-journal 2 " + std::string(Id) + " 0\n"},
        {"no count", head + " \n"},
        {"a count that is no number", head + " -1\n"},
        {"more entries counted than there are", head + " 2\nA.state 3\nEaa\n"},
        {"bytes after the last entry", head + " 1\nA.state 3\nEaa\nB.state 2\nEb\n"},
        {"a length past the end", head + " 1\nA.state 99999999999999\nEaa\n"},
        {"a length too long for any file", head + " 1\nA.state 99999999999999999999\nEaa\n"},
        {"a length that is no number", head + " 1\nA.state 3x\nEaa\n"},
        {"no length", head + " 1\nA.state\nEaa\n"},
        {"no name", head + " 1\n 3\nEaa\n"},
        {"a length short of the bytes", head + " 1\nA.state 2\nEaa\n"},
        {"two entries of one file", head + " 2\nA.state 1\nE\nA.state 1\nE\n"},
        {"garbage", std::string(1000, '\xff')},
    };
    for (const auto& c : cases) {
        // Emptied so that the reason checked below belongs to this case.
        problem.clear();
        EXPECT_FALSE(Read(c.bytes, problem)) << c.name;
        EXPECT_FALSE(problem.empty()) << c.name;
    }
    EXPECT_TRUE(Read(head + " 0\n", problem)) << "no entries is a whole journal";
}

}  // namespace
