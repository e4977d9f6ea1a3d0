#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/modules/BaseSaveModuleConfig.h"
#include "core/save/ISaveModuleConfig.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// The "Save" module: restores every saved state at start and writes them into snapshots on
// pause, quit and request. Made with make_shared: it registers itself.
class SaveModuleConfig : public BaseSaveModuleConfig,
                         public ISaveModuleConfig,
                         public std::enable_shared_from_this<SaveModuleConfig> {
    BUNKER_TYPE("ZazeZode.Core", SaveModuleConfig, "ZazeZode.Core")

public:
    // A preference key of an editor tool; no role at run time.
    static constexpr const char* AmnesiaPrefsPath = "ZazeZode.LocalSaveAdapterEditor.Amnesia";

    explicit SaveModuleConfig(std::string configName = "SaveModuleConfig")
        : BaseSaveModuleConfig(std::move(configName)) {}

    std::string SaveFolder() const override { return "Save"; }
    bool UseLocalSaveAdapter() const { return localSaveAdapter_; }
    void SetUseLocalSaveAdapter(bool value) { localSaveAdapter_ = value; }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("localSaveAdapter", localSaveAdapter_);
    }

    void Register(Platform::ContainerBuilder& builder, IBehaviourRoot* behaviourRoot) override;

private:
    bool localSaveAdapter_ = true;
};

}  // namespace ZazeZode::Core
