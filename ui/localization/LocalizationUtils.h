#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/format/NumberCulture.h"
#include "common/format/TextFormat.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "platform/reactive/Observable.h"

namespace ZazeZode::Modules::Localization {

// The static way into the localisation service for view code. Holds the registered manager
// weakly, so a finished run leaves nothing behind; until one is registered every lookup
// gives no text.
class LocalizationUtils {
public:
    static void Init(const std::shared_ptr<Core::ILocalizationManager>& manager);
    static std::shared_ptr<Core::ILocalizationManager> Manager();

    static std::optional<std::string> Get(const std::string& key,
                                          Core::TermModification modification,
                                          const std::optional<std::string>& language,
                                          const std::vector<std::string>& parameters);

    // Empty text while no manager is registered.
    static std::string Localize(const std::string& key);
    static std::string Localize(const std::string& key, std::int64_t count);
    static std::string Localize(const std::string& key, const std::vector<std::string>& parameters);
    static std::string Localize(const std::string& key, Core::TermModification modification);
    static std::string LocalizeToUpper(const std::string& key);

    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return Common::TextFormat::Format(format, args...);
    }
    template <class... Args>
    static std::string Format(std::string_view format, const Common::NumberCulture& provider,
                              const Args&... args) {
        const Common::FormatArg list[] = {Common::FormatArg(args)...};
        return Common::TextFormat::FormatList(format, list, provider);
    }

    // Fires each time the texts were re-localised; subscribes to the manager registered at
    // the time of subscribing (nothing arrives without one).
    static Platform::Observable<void> OnLocalizationEvent();
};

}  // namespace ZazeZode::Modules::Localization
