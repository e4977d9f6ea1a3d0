#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/modules/BaseLocalizationModuleConfig.h"
#include "platform/localization/LocalizationTables.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Localization {

// The localisation module's settings: the sources to load and the languages a player may
// choose (from its settings text), and where the tables live (given by the program).
class LocalizationModuleConfig final
    : public Core::BaseLocalizationModuleConfig,
      public std::enable_shared_from_this<LocalizationModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.Localization", LocalizationModuleConfig, "ZazeZode.Modules")

public:
    explicit LocalizationModuleConfig(std::filesystem::path tablesFolder = {},
                                      std::string configName = "LocalizationModuleConfig")
        : BaseLocalizationModuleConfig(std::move(configName)),
          tablesFolder_(std::move(tablesFolder)) {}

    std::vector<std::string> SourceNames() const override { return sources_; }
    std::vector<std::string> ActiveLanguages() const override { return activeLanguages_; }
    void SetSourceNames(std::vector<std::string> sources) { sources_ = std::move(sources); }
    void SetActiveLanguages(std::vector<std::string> codes) { activeLanguages_ = std::move(codes); }

    // The device's language, tried when no language was chosen before.
    std::string systemLanguageCode;
    std::string productName = "Bunker";

    // The tables' settings without preferences; the manager adds them.
    Platform::Localization::LocalizationTablesSettings TablesSettings() const;
    // Starts reading the sources named now on a thread of their own, for the tables to take
    // when the manager starts them.
    void ReadSourcesAhead();

    void VisitFields(Platform::JsonFields& fields) override {
        fields("sources", sources_);
        fields("activeLanguages", activeLanguages_);
    }

    // The config itself, LocalizationData and LocalizationManager, each a single instance
    // under its own type and its interfaces.
    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

private:
    std::filesystem::path tablesFolder_;
    std::vector<std::string> sources_;
    std::vector<std::string> activeLanguages_;
    std::shared_ptr<Platform::Localization::LanguageSourcesAhead> readAhead_;
};

}  // namespace ZazeZode::Modules::Localization
