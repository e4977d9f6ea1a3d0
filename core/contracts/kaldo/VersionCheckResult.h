#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonFields.h"

namespace ZazeZode::Core {

// One file of the resource archive the player backend offers.
struct ArchiveFileData {
    std::string Name;
    std::string Hash;

    void VisitFields(Platform::JsonFields& fields) { fields("filename", Name)("hash", Hash); }
};

// The resource archive of a version check; version and group are decimal texts.
struct ArchiveData {
    std::string Version;
    std::string Group;
    std::string Hash;
    std::string Url;
    std::vector<ArchiveFileData> Files;

    void VisitFields(Platform::JsonFields& fields) {
        fields("version", Version)("player_group", Group)("hash", Hash)("zip", Url);
        fields("resources_list", Files);
    }
};

// The player backend's answer to the version check at start-up.
struct VersionCheckResult {
    struct Result {
        bool ForcedUpdate = false;
        bool IsProd = false;
        bool UseLocalFiles = false;
        // The settings screen offers the bonus-code entry only when true.
        bool ShowRating = false;
        std::int64_t TimeRatingReset = 0;
        std::optional<ArchiveData> Archive;
        bool NeedAppInfo = false;

        void VisitFields(Platform::JsonFields& fields) {
            fields("need_forced_update", ForcedUpdate)("is_prod", IsProd);
            fields("use_local_files", UseLocalFiles)("show_rating", ShowRating);
            fields("time_rating_reset", TimeRatingReset)("files", Archive);
            fields("need_appinfo", NeedAppInfo);
        }
    };

    Result Value;

    void VisitFields(Platform::JsonFields& fields) { fields("q", Value); }
};

}  // namespace ZazeZode::Core
