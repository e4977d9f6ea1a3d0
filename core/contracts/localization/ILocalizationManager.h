#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "core/contracts/localization/TermModification.h"
#include "platform/reactive/Observable.h"

namespace ZazeZode::Core {

// Texts by localisation term, and the player's language.
class ILocalizationManager : public IManager {
public:
    // The new language code after each successful SetLanguage.
    virtual Platform::Observable<std::string> OnChangeLanguage() const = 0;
    virtual std::vector<std::string> GetActiveLanguageCodeList() const = 0;
    virtual std::string CurrentLanguageCode() const = 0;
    virtual std::string GetApplicationName(const std::string& language) const = 0;
    virtual bool HasTranslation(const std::string& key) const = 0;
    // None when there is no translation. An absent language means the current one.
    virtual std::optional<std::string> Get(const std::string& key, TermModification modification,
                                           const std::optional<std::string>& language,
                                           const std::vector<std::string>& parameters) const = 0;
    virtual void SetLanguage(const std::string& languageCode) = 0;

    // The same lookup with the defaults: unmodified, current language, no parameters.
    std::optional<std::string> Get(const std::string& key, TermModification modification =
                                                               TermModification::DontModify) const {
        return Get(key, modification, std::nullopt, {});
    }
};

}  // namespace ZazeZode::Core
