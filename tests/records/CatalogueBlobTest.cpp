// Catalogue entry of the blob record: the one column its mapper writes. The two
// BLOB columns of its table are the blob calls' (tests/framework/BlobTestDAOTest).
#include "Catalogue.h"

namespace {

const qemtest::CatalogueFamily blobTest({
    {"BlobTestDAO", "T_BlobTest_114", {{"CIntData_114", 1}}, "new DAO", {}},
});

}  // namespace
