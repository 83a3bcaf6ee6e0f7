// Links against an installed library, starts the facade once and makes a
// record through the plug-in, which the library loads from the folder it is
// installed in.
#include "DAO.h"
#include "HarboraNew.h"

#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    HarboraNew facade(argv[1]);
    std::cout << HarboraNew::getReleaseVersion() << " " << HarboraNew::getCurrentHBRConfigDB() << "\n";
    if (HarboraNew::getCurrentHBRConfigDB().empty()) return 1;

    DAO* made = nullptr;
    const ResultMsg r = DAO::CreateInstancePtr("D2_LongPlateDAO", made);
    const std::unique_ptr<DAO> record(made);
    if (r.code != 0 || record == nullptr || record->GetDAOClassName() != "D2_LongPlateDAO") {
        std::cerr << "no record from the installed plug-in: " << r.code << " " << r.msg << "\n";
        return 1;
    }
    return 0;
}
