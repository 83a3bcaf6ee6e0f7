// The numbering counters of the section model, one per kind of numbered item
// (geometry, hole, panel, parametric item, plate, section, stiffener). The
// table keeps a single row: the host sets the counters, the library only
// stores and reads them.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API D2_MaxNumberInfoDAO : public subDBDAO {
public:
    int geometryMaxNumber = -1;
    int holeMaxNumber = 0;
    int panelMaxNumber = 0;
    int paraMaxNumber = 0;
    int plateMaxNumber = 0;
    int sectionMaxNumber = 0;
    int stiffnerMaxNumber = 0;

    // FindByID, FindAll(D2_MaxNumberInfoDAO*&) and save: FindAll hands out the
    // stored counters (the first row; further rows' objects are deleted). save
    // writes into the stored row, or inserts the first one, and ALWAYS commits,
    // whatever `noCommit` says: it also commits every other pending write of the
    // work database. When the stored row cannot be read, save returns that
    // failure and writes nothing.
    QEM_SINGLE_ROW_RECORD(D2_MaxNumberInfoDAO)
};

QEM_MAPPER(D2_MaxNumberInfoMapper, D2_MaxNumberInfoDAO, subDBMapper)
