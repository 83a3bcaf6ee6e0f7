// What libQEM_Common.so exports: every record class, which hosts use by name
// and through its type, but not the mapper code that each class makes from
// the framework's templates (every module that needs it makes its own).
#include "FrameworkFixture.h"

#include "DynamicLoading.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace {

// Whether libQEM_Common.so exports the type information of `type`.
bool exportsTypeInfo(const std::type_info& type) {
    static HMODULE_T library = LoadLibraryA((std::string(QEM_BUILD_DIR) + "/lib/libQEM_Common.so").c_str());
    EXPECT_NE(library, nullptr);
    // The symbol of a type's information is "_ZTI" followed by the mangled
    // name of the type, which is what name() answers.
    return library != nullptr && GetProcAddress(library, (std::string("_ZTI") + type.name()).c_str()) != nullptr;
}

}  // namespace

TEST(ExportedSymbols, EveryLibraryRecordClassIsExportedAndItsMapperIsNot) {
    const std::set<std::string> fixtures = fixture::classNames();
    int checked = 0;
    for (const RecordInfo* info : RecordRegistry::all()) {
        if (fixtures.count(info->className) != 0) continue;  // defined by this test program
        std::unique_ptr<DAO> object(info->create());
        ASSERT_NE(object, nullptr) << info->className;
        std::unique_ptr<Mapper> mapper(object->createMapper());
        ASSERT_NE(mapper, nullptr) << info->className;
        EXPECT_TRUE(exportsTypeInfo(typeid(*object))) << info->className;
        EXPECT_FALSE(exportsTypeInfo(typeid(*mapper))) << info->className << ": " << typeid(*mapper).name();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}
