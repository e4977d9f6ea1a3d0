#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZazeZode::Core {

// The encoded bytes of a snapshot's state files, kept beside them in one file that is flushed
// before the snapshot is committed: the files themselves are then written without a flush,
// and a restore takes each state from here whenever its file does not hold the same bytes
// (after a power cut an unflushed file written over in place may still hold an older save).
//
//   "bunker-journal 1 <snapshot id> <entries>\n", then per entry "<file name> <length>\n",
//   the bytes and "\n".
//
// Each entry's bytes carry the coder's own integrity check, so the whole is not encoded again;
// reading checks the shape, the id, the count and every length against what is there.
class SnapshotJournal {
public:
    static constexpr std::string_view Format = "bunker-journal";
    static constexpr std::string_view Version = "1";

    struct Entry {
        std::string_view name;
        std::string_view bytes;
    };

    struct Slot {
        std::string_view name;
        std::size_t length = 0;
    };

    // The journal's bytes. A name must not hold a line break.
    static std::string Write(std::string_view snapshotId, const std::vector<Entry>& entries);
    // The journal laid out in `bytes`, whose room is reused, but for each entry's bytes, which
    // are left for the caller to fill at the offsets given.
    static std::vector<std::size_t> Lay(std::string_view snapshotId, const std::vector<Slot>& slots,
                                        std::string& bytes);
    // The journal of that snapshot; none, with the reason in `problem`, for anything else.
    static std::optional<SnapshotJournal> Read(std::string bytes, std::string_view snapshotId,
                                               std::string& problem);

    // The bytes written into the named file; none when the journal does not hold it.
    std::optional<std::string_view> Find(std::string_view name) const;

private:
    std::string bytes_;
    // Offset and length of each entry's bytes in bytes_.
    std::map<std::string, std::pair<std::size_t, std::size_t>, std::less<>> entries_;
};

}  // namespace ZazeZode::Core
