#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/coder/Base64Coder.h"
#include "core/configs/IJsonConfig.h"
#include "core/contracts/app/IManager.h"
#include "core/files/ICoder.h"
#include "core/files/IFilesManager.h"
#include "core/files/IFilesModuleConfig.h"
#include "core/files/LocalFilesManager.h"
#include "core/modules/LocalFilesModuleConfig.h"
#include "platform/di/Container.h"
#include "tests/support/Support.h"

namespace {

namespace fs = std::filesystem;
using namespace ZazeZode::Core;

CoderSettings Salts(std::string salt) {
    CoderSettings settings;
    settings.Salt = std::move(salt);
    return settings;
}

class LocalFilesModuleConfigTest : public ::testing::Test {
protected:
    LocalFilesModuleConfigTest() {
        config_->Register(builder_, nullptr);
        container_ = builder_.Build();
    }

    TestSupport::TempDir dir_;
    std::shared_ptr<LocalFilesModuleConfig> config_ = std::make_shared<LocalFilesModuleConfig>(
        LocalFilesSettings::FromDataDir(dir_.Path() / "data"), Salts("project"));
    Platform::ContainerBuilder builder_;
    std::shared_ptr<Platform::Container> container_;
};

TEST_F(LocalFilesModuleConfigTest, RegistersItselfTheCoderAndTheFilesManager) {
    EXPECT_EQ(config_->Key(), "LocalFilesModuleConfig");
    EXPECT_EQ(container_->Resolve<IFilesModuleConfig>()->Salt(), "project");
    EXPECT_EQ(container_->Resolve<BaseFilesModuleConfig>(), config_);
    EXPECT_EQ(container_->ResolveAll<IJsonConfig>().size(), 1u);

    auto coder = container_->Resolve<ICoder>();
    EXPECT_EQ(container_->Resolve<Base64Coder>(), coder);
    auto files = container_->Resolve<IFilesManager>();
    EXPECT_EQ(container_->Resolve<LocalFilesManager>(), files);
    std::vector<std::shared_ptr<IManager>> managers = container_->ResolveAll<IManager>();
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers[0].get(), static_cast<IManager*>(files.get()));
}

TEST_F(LocalFilesModuleConfigTest, NoConfigsTextChangesTheDeploymentsSalt) {
    config_->LoadFromJSON(R"({"salt": "changed"})");
    EXPECT_EQ(container_->Resolve<IFilesModuleConfig>()->Salt(), "project");
}

TEST_F(LocalFilesModuleConfigTest, TheManagersInitMakesTheDataFolderItsRoot) {
    auto files = container_->Resolve<IFilesManager>();
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> init = files->Init();
    ASSERT_TRUE(init.IsCompleted() && init.Result().Success());
    EXPECT_EQ(files->DataPath(), (dir_.Path() / "data").generic_string());
    EXPECT_TRUE(fs::is_directory(files->CachePath()));
}

TEST_F(LocalFilesModuleConfigTest, TheCoderUsesBothSaltsOfTheDeployment) {
    const CoderSettings defaults;
    const std::string encoded = container_->Resolve<ICoder>()->Encode("{\"a\":1}").Result();
    const Base64Coder same(
        std::make_shared<LocalFilesModuleConfig>(LocalFilesSettings{}, Salts("project")),
        defaults.BuiltInSalt);
    const Base64Coder otherSalt(
        std::make_shared<LocalFilesModuleConfig>(LocalFilesSettings{}, Salts("other")),
        defaults.BuiltInSalt);
    const Base64Coder otherBuiltIn(
        std::make_shared<LocalFilesModuleConfig>(LocalFilesSettings{}, Salts("project")),
        "0123456789abcdefghijklmnopqrstu!");
    EXPECT_EQ(same.Decode(encoded).Result(), "{\"a\":1}");
    EXPECT_FALSE(otherSalt.Decode(encoded).Success());
    EXPECT_FALSE(otherBuiltIn.Decode(encoded).Success());
}

}  // namespace
