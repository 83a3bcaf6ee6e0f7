// The service root: the config path and the sessions it opens.
#include "LogManager.h"
#include "ServiceFixture.h"

#include <cstdlib>
#include <type_traits>

using namespace qemtest;

namespace {

// Tests how the service finds its config database and how two sessions on one file affect each
// other. The first test changes HBR_CONFIG_DB through a guard object that puts the old value back
// at the end of its scope, so later tests see the environment unchanged. Another test checks by
// type traits that owners of handles can't be copied. The last opens the config file twice and
// follows a write lock from one session to the other.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may become invalid
        // once the variable is changed.
        const char* old = std::getenv(name);
        // Kept apart from the text so that a variable that was set but empty is restored as empty
        // and not removed.
        had_ = old != nullptr;
        if (had_) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    bool had_ = false;
    std::string old_;
};

TEST(HBRServiceTest, ConfigPathFromTheEnvironmentElseTheWorkingFolder) {
    {
        EnvVar env("HBR_CONFIG_DB", "/data/cfg.hbr");
        HBRService s;
        ResultMsg r = s.initial();
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(s.getConfigDBPath(), "/data/cfg.hbr");
    }
    // A variable that is unset and one that is empty both lead to the default path. The cast gives
    // the list a common element type.
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        EnvVar env("HBR_CONFIG_DB", unset);
        HBRService s;
        EXPECT_EQ(0, s.initial().code);
        EXPECT_EQ(s.getConfigDBPath(), "./HBRConfig.hbr");
        s.setConfigDBPath("/other.hbr");
        EXPECT_EQ(s.getConfigDBPath(), "/other.hbr");
    }
}

// Objects that own a connection, a session or a log file cannot be copied:
// a copy would close it a second time.
TEST(HBRServiceTest, OwnersOfAHandleAreNotCopyable) {
    const struct {
        const char* name;
        bool constructible, assignable;
    } types[] = {
        {"HBRSession", std::is_copy_constructible_v<HBRSession>, std::is_copy_assignable_v<HBRSession>},
        {"dataManager", std::is_copy_constructible_v<dataManager>, std::is_copy_assignable_v<dataManager>},
        {"InstanceDataManager", std::is_copy_constructible_v<InstanceDataManager>,
         std::is_copy_assignable_v<InstanceDataManager>},
        {"MetaDataManager", std::is_copy_constructible_v<MetaDataManager>, std::is_copy_assignable_v<MetaDataManager>},
        {"LogManager", std::is_copy_constructible_v<LogManager>, std::is_copy_assignable_v<LogManager>},
    };
    for (const auto& t : types) {
        EXPECT_FALSE(t.constructible) << t.name;
        EXPECT_FALSE(t.assignable) << t.name;
    }
}

class ServiceSessionTest : public ServiceFixtureTest {};

TEST_F(ServiceSessionTest, TheConfigDatabaseOpensTwiceWithBothManagers) {
    OpenFile config(service, configPath);
    ASSERT_TRUE(config) << config.result.msg;
    EXPECT_EQ(config.idm->modelName, "M_FixtureConfig");
    MetaDataManager* mdm = nullptr;
    ASSERT_EQ(config.session->createMetaDataManager(mdm).code, 0);
    EXPECT_EQ(mdm->getPSession(), config.session);

    OpenFile asWork(service, configPath);  // the first work database
    ASSERT_TRUE(asWork);
    // This uncommitted write holds the file's write lock, so the two writes through the other
    // session below both get kCodeBusy.
    ASSERT_EQ(asWork.idm->addITableData(makeRow("T_FxDict_9", {{"CCode_9", 1, "1"}}), 1).code, 0);
    EXPECT_EQ(config.idm->addITableData(makeRow("T_FxDict_9", {{"CCode_9", 1, "2"}}), 1).code, kCodeBusy);
    MetaModelVersion m = fixtureModel(3);
    EXPECT_EQ(mdm->addModelVersion(m).code, kCodeBusy);
    ASSERT_EQ(asWork.session->commit().msg, "1");
    // The same model that was refused as busy is accepted once the other session has committed, so
    // the refusal left nothing in the way.
    EXPECT_EQ(mdm->addModelVersion(m).code, 0);
    EXPECT_EQ(config.session->commit().code, 0);
    int version = 0;
    EXPECT_EQ(mdm->getCurrMaxVersionNoFromDB(version, "M_Fixture").code, 0);
    EXPECT_EQ(version, 3);
    // The manager refers to config's session, so it is deleted while config still exists.
    delete mdm;
}

}  // namespace
