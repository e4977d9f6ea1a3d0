#include "core/save/SnapshotJournal.h"

#include <cctype>

namespace ZazeZode::Core {

namespace {

// A count or length as written; none for anything else, or more than any file could hold.
std::optional<std::size_t> Number(std::string_view text) {
    if (text.empty() || text.size() > 15) return std::nullopt;
    std::size_t value = 0;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return std::nullopt;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value;
}

// The text up to the next line break from `at`, which moves past it; none without one.
std::optional<std::string_view> Line(std::string_view bytes, std::size_t& at) {
    const std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = bytes.substr(at, end - at);
    at = end + 1;
    return line;
}

}  // namespace

std::string SnapshotJournal::Write(std::string_view snapshotId, const std::vector<Entry>& entries) {
    std::vector<Slot> slots;
    slots.reserve(entries.size());
    for (const Entry& entry : entries) slots.push_back({entry.name, entry.bytes.size()});
    std::string bytes;
    const std::vector<std::size_t> offsets = Lay(snapshotId, slots, bytes);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].bytes.copy(bytes.data() + offsets[i], entries[i].bytes.size());
    }
    return bytes;
}

std::vector<std::size_t> SnapshotJournal::Lay(std::string_view snapshotId,
                                              const std::vector<Slot>& slots, std::string& bytes) {
    const std::string header = std::string(Format) + " " + std::string(Version) + " " +
                               std::string(snapshotId) + " " + std::to_string(slots.size()) + "\n";
    std::vector<std::string> lines;
    lines.reserve(slots.size());
    std::size_t size = header.size();
    for (const Slot& slot : slots) {
        lines.push_back(std::string(slot.name) + " " + std::to_string(slot.length) + "\n");
        size += lines.back().size() + slot.length + 1;
    }
    // Written over what the room held, without clearing it first.
    bytes.resize(size);
    std::vector<std::size_t> offsets;
    offsets.reserve(slots.size());
    std::size_t at = header.copy(bytes.data(), header.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        at += lines[i].copy(bytes.data() + at, lines[i].size());
        offsets.push_back(at);
        at += slots[i].length;
        bytes[at++] = '\n';
    }
    return offsets;
}

std::optional<SnapshotJournal> SnapshotJournal::Read(std::string bytes, std::string_view snapshotId,
                                                     std::string& problem) {
    SnapshotJournal journal;
    journal.bytes_ = std::move(bytes);
    const std::string_view all = journal.bytes_;
    std::size_t at = 0;
    const std::string expected =
        std::string(Format) + " " + std::string(Version) + " " + std::string(snapshotId) + " ";
    const std::optional<std::string_view> header = Line(all, at);
    if (!header || !header->starts_with(expected)) {
        problem = "not a journal of " + std::string(snapshotId);
        return std::nullopt;
    }
    const std::optional<std::size_t> count = Number(header->substr(expected.size()));
    if (!count) {
        problem = "no entry count";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < *count; ++i) {
        const std::optional<std::string_view> line = Line(all, at);
        const std::size_t space = line ? line->rfind(' ') : std::string_view::npos;
        const std::optional<std::size_t> length =
            space == std::string_view::npos ? std::nullopt : Number(line->substr(space + 1));
        // The bytes and their closing line break must be there: a length is never trusted
        // beyond the end of what was read.
        if (!length || space == 0 || *length >= all.size() - at || all[at + *length] != '\n') {
            problem = "entry " + std::to_string(i + 1) + " of " + std::to_string(*count) +
                      " is cut short or damaged";
            return std::nullopt;
        }
        if (!journal.entries_.emplace(std::string(line->substr(0, space)), std::pair{at, *length})
                 .second) {
            problem = "two entries of " + std::string(line->substr(0, space));
            return std::nullopt;
        }
        at += *length + 1;
    }
    if (at != all.size()) {
        problem = "bytes after the last entry";
        return std::nullopt;
    }
    return journal;
}

std::optional<std::string_view> SnapshotJournal::Find(std::string_view name) const {
    auto found = entries_.find(name);
    if (found == entries_.end()) return std::nullopt;
    return std::string_view(bytes_).substr(found->second.first, found->second.second);
}

}  // namespace ZazeZode::Core
