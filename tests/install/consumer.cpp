// Links against an installed library and starts the facade once.
#include "HarboraNew.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    HarboraNew facade(argv[1]);
    std::cout << HarboraNew::getReleaseVersion() << " " << HarboraNew::getCurrentHBRConfigDB() << "\n";
    return HarboraNew::getCurrentHBRConfigDB().empty() ? 1 : 0;
}
