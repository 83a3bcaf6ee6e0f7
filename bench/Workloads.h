// The benchmark workloads, each registered twice: through the library
// (".../lib") and through the raw sqlite3 C API (".../raw"), on the same table
// shapes and the same rows. Registered in growing table sizes, so the read
// tables are filled once per size.
#pragma once

#include <ostream>

namespace bench {

void registerWorkloads();

// Peak C++ heap of one FindAll of 100,000 stiffeners, against the bytes that
// the returned objects hold; written as a small table.
void reportFindAllMemory(std::ostream& out);

}  // namespace bench
