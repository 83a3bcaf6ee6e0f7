// A hull model's section library: the list of its bar sections.
#pragma once

#include "Record.h"

#include <string>

class SectionLibraryMTDAO : public subDBDAO {
public:
    std::string barIDList;

    QEM_RECORD(SectionLibraryMTDAO)
};

QEM_MAPPER(SectionLibraryMTMapper, SectionLibraryMTDAO, subDBMapper)
