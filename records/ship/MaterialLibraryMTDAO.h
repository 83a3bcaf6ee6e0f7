// A hull model's material library: the list of its structural steels.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API MaterialLibraryMTDAO : public subDBDAO {
public:
    std::string structuralSteelIDList;

    QEM_RECORD(MaterialLibraryMTDAO)
};

QEM_MAPPER(MaterialLibraryMTMapper, MaterialLibraryMTDAO, subDBMapper)
