// The numbering counters of the section model, one per kind of numbered item
// (geometry, hole, panel, parametric item, plate, section, stiffener). The
// table keeps a single row: the host sets the counters, the library only
// stores and reads them.
#pragma once

#include "Record.h"

class D2_MaxNumberInfoDAO : public subDBDAO {
public:
    int geometryMaxNumber = -1;
    int holeMaxNumber = 0;
    int panelMaxNumber = 0;
    int paraMaxNumber = 0;
    int plateMaxNumber = 0;
    int sectionMaxNumber = 0;
    int stiffnerMaxNumber = 0;

    QEM_RECORD_CORE(D2_MaxNumberInfoDAO)
    static ResultMsg FindByID(int id, D2_MaxNumberInfoDAO*& out);
    // The stored counters: the object of the first row goes into `out` (an
    // object `out` held before is not deleted) and any further rows' objects
    // are deleted; with no row stored `out` keeps its value.
    static ResultMsg FindAll(D2_MaxNumberInfoDAO*& out);
    // Writes the counters into the stored row, or inserts the first row when
    // none is stored. It ALWAYS commits, whatever `noCommit` says, and so also
    // commits every other pending write of the work database. When the stored
    // row cannot be read, that failure is returned and nothing is written.
    ResultMsg save(int noCommit) override;
};

QEM_MAPPER(D2_MaxNumberInfoMapper, D2_MaxNumberInfoDAO, subDBMapper)
