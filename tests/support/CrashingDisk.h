#pragma once
// A disk that dies before a chosen change, as a killed process or a power cut would leave
// it. Every change made through the files manager's seam is counted, a flush of several files
// once per file; from the chosen one on, each fails and touches nothing, as if the process
// had been killed there. CutPower then puts the folder back the way a power cut at that
// moment may leave it: only flushed bytes and flushed names stay. A file written but never
// flushed comes back empty, and a name made, renamed or removed in a folder that was not
// flushed afterwards is undone.
//
// It models the one folder tree given at construction, whose content counts as flushed. It
// never flushes for real (it only remembers what was flushed), so a test may run many saves.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/files/FileErrorCodes.h"
#include "core/files/PosixFileWriter.h"

namespace TestSupport {

class CrashingDisk final : public ZazeZode::Core::IFileWriter {
public:
    explicit CrashingDisk(const std::filesystem::path& root) : root_(Key(root.string())) {
        Scan(root_);
    }

    // Change number n (from 0) and every later one fail; none: the disk never dies.
    void DieBefore(std::optional<std::size_t> n) { dieBefore_ = n; }
    // The changes asked for so far, failed ones included.
    std::size_t Changes() const { return changes_; }

    // The folder as the power cut leaves it; the disk then works again, all of it flushed.
    void CutPower() {
        for (const auto& entry : std::filesystem::directory_iterator(root_)) {
            std::filesystem::remove_all(entry.path());
        }
        Rebuild(root_);
        live_.clear();
        flushed_.clear();
        inodes_.clear();
        Scan(root_);
        dieBefore_.reset();
        changes_ = 0;
    }

    Result Write(const std::string& path, std::string_view bytes, bool durable) override {
        if (Dies()) return Gone(path);
        Result written = real_.Write(path, bytes, false);
        if (!written.Success() || !Inside(path)) return written;
        const auto [folder, name] = Split(path);
        Listing& listing = live_[folder];
        auto found = listing.find(name);
        std::size_t inode = inodes_.size();
        if (found != listing.end() && !found->second.folder) {
            inode = found->second.inode;
        } else {
            inodes_.emplace_back();
            listing[name] = Entry{false, inode};
        }
        inodes_[inode].bytes = std::string(bytes);
        inodes_[inode].flushed = durable ? std::string(bytes) : std::string();
        return written;
    }

    Result SyncFiles(const std::vector<std::string>& paths) override {
        for (const std::string& path : paths) {
            if (Dies()) return Gone(path);
            if (const Entry* entry = Find(path); entry && !entry->folder) {
                inodes_[entry->inode].flushed = inodes_[entry->inode].bytes;
            }
        }
        return {};
    }

    Result SyncFolder(const std::string& path) override {
        if (Dies()) return Gone(path);
        if (Inside(path)) flushed_[Key(path)] = live_[Key(path)];
        return {};
    }

    Result Rename(const std::string& from, const std::string& to) override {
        if (Dies()) return Gone(to);
        Result renamed = real_.Rename(from, to);
        if (!renamed.Success() || !Inside(from)) return renamed;
        const auto [fromFolder, fromName] = Split(from);
        const auto [toFolder, toName] = Split(to);
        Listing& source = live_[fromFolder];
        const Entry entry = source.at(fromName);
        EXPECT_FALSE(entry.folder) << "folders are never renamed: " << from;
        source.erase(fromName);
        live_[toFolder][toName] = entry;
        return renamed;
    }

    Result CreateFolder(const std::string& path) override {
        if (Dies()) return Gone(path);
        Result created = real_.CreateFolder(path);
        if (!created.Success() || !Inside(path)) return created;
        const auto [folder, name] = Split(path);
        live_[folder].try_emplace(name, Entry{true, 0});
        live_.try_emplace(Key(path));
        return created;
    }

    Result Remove(const std::string& path) override {
        if (Dies()) return Gone(path);
        Result removed = real_.Remove(path);
        if (!removed.Success() || !Inside(path)) return removed;
        const auto [folder, name] = Split(path);
        live_[folder].erase(name);
        live_.erase(Key(path));
        return removed;
    }

private:
    struct Entry {
        bool folder = false;
        std::size_t inode = 0;
    };
    using Listing = std::map<std::string, Entry>;
    struct Inode {
        std::string bytes;
        std::string flushed;
    };

    static std::string Key(const std::string& path) {
        std::string key = std::filesystem::path(path).lexically_normal().generic_string();
        while (key.size() > 1 && key.back() == '/') key.pop_back();
        return key;
    }
    static std::pair<std::string, std::string> Split(const std::string& path) {
        const std::filesystem::path normal(Key(path));
        return {normal.parent_path().generic_string(), normal.filename().string()};
    }
    bool Inside(const std::string& path) const {
        const std::string key = Key(path);
        return key == root_ || key.starts_with(root_ + "/");
    }
    const Entry* Find(const std::string& path) const {
        const auto [folder, name] = Split(path);
        auto listing = live_.find(folder);
        if (listing == live_.end()) return nullptr;
        auto found = listing->second.find(name);
        return found == listing->second.end() ? nullptr : &found->second;
    }

    bool Dies() {
        const std::size_t change = changes_++;
        return dieBefore_ && change >= *dieBefore_;
    }
    static Result Gone(const std::string& path) {
        return Result::Failure(ZazeZode::Core::FileErrorCodes::IOError,
                               "[CrashingDisk] The disk is gone: " + path);
    }

    void Scan(const std::string& folder) {
        Listing& listing = live_[folder];
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory()) {
                listing[name] = Entry{true, 0};
                Scan(Key(entry.path().string()));
            } else {
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                inodes_.push_back(Inode{text.str(), text.str()});
                listing[name] = Entry{false, inodes_.size() - 1};
            }
        }
        if (folder == root_) flushed_ = live_;
    }

    void Rebuild(const std::string& folder) {
        auto listing = flushed_.find(folder);
        if (listing == flushed_.end()) return;
        for (const auto& [name, entry] : listing->second) {
            const std::string path = folder + "/" + name;
            if (entry.folder) {
                std::filesystem::create_directory(path);
                Rebuild(path);
            } else {
                std::ofstream(path, std::ios::binary) << inodes_[entry.inode].flushed;
            }
        }
    }

    std::string root_;
    std::map<std::string, Listing> live_;
    std::map<std::string, Listing> flushed_;
    std::vector<Inode> inodes_;
    std::optional<std::size_t> dieBefore_;
    std::size_t changes_ = 0;
    ZazeZode::Core::PosixFileWriter real_;
};

}  // namespace TestSupport
