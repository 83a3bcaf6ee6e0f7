// A hull model's section library: the list of its bar sections.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API SectionLibraryMTDAO : public subDBDAO {
public:
    std::string barIDList;

    QEM_RECORD(SectionLibraryMTDAO)
};

QEM_MAPPER(SectionLibraryMTMapper, SectionLibraryMTDAO, subDBMapper)
