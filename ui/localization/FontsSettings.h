#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::Localization {

// A font folder and the languages drawn with the fonts in it.
struct FolderLanguagesData {
    std::string FolderPath = "Fonts";
    std::vector<std::string> LanguagesCode;

    void VisitFields(Platform::JsonFields& fields) {
        fields("FolderPath", FolderPath);
        fields("LanguagesCode", LanguagesCode);
    }
};

// Which fonts serve which languages. The default font (DejaVu Sans) covers Latin and
// Cyrillic, so one folder serves English and Russian; a language in another script gets a
// folder of its own here.
struct FontsSettings {
    std::vector<FolderLanguagesData> FoldersLanguages = {{"Fonts", {"en", "ru"}}};

    void VisitFields(Platform::JsonFields& fields) { fields("FoldersLanguages", FoldersLanguages); }
};

}  // namespace ZazeZode::Modules::Localization
