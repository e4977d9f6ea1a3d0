#pragma once

#include <memory>
#include <string>

#include "core/coder/CoderSettings.h"
#include "core/files/IFileWriter.h"
#include "core/files/LocalFilesSettings.h"
#include "core/modules/BaseFilesModuleConfig.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// The framework's "Files" module. Register adds this config (the IFilesModuleConfig), the
// state coder (Base64Coder, the ICoder) and the files service (LocalFilesManager, the
// IFilesManager and a manager). Made with make_shared: it registers itself.
class LocalFilesModuleConfig final : public BaseFilesModuleConfig,
                                     public std::enable_shared_from_this<LocalFilesModuleConfig> {
    BUNKER_TYPE("ZazeZode.Core", LocalFilesModuleConfig, "ZazeZode.Core")

public:
    static constexpr const char* AssetName = "LocalFilesModuleConfig";

    // roots: the files service's two folders; coder: both parts of the coder's salt; disk:
    // what the files service changes the disk through, the real one when null.
    LocalFilesModuleConfig(LocalFilesSettings roots, const CoderSettings& coder,
                           std::shared_ptr<IFileWriter> disk = nullptr);

    const LocalFilesSettings& Roots() const { return roots_; }
    const std::string& BuiltInSalt() const { return builtInSalt_; }

    void Register(Platform::ContainerBuilder& builder, IBehaviourRoot* behaviourRoot) override;

    // The salt comes from the deployment alone: a configs text that changed it would make
    // every state stored before unreadable.
    void VisitFields(Platform::JsonFields&) override {}

private:
    LocalFilesSettings roots_;
    std::string builtInSalt_;
    std::shared_ptr<IFileWriter> disk_;
};

}  // namespace ZazeZode::Core
