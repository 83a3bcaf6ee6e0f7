// General check data of a primary supporting member of a section
// (CSectionID_2).
#pragma once

#include "Export.h"
#include "Record.h"
#include "SectionChildDAO.h"

#include <list>
#include <string>

// Holds the inputs and the last result of one general check as public data, reached through its
// section. Members with close names, such as s and s1 or d0, d1 and d2, are separate values with
// separate columns.
class QEM_API Csr_Tools_PsmGeneralBcDAO : public SectionChildDAO {
public:
    double a = 0.0;
    double b_db = 0.0;
    double bdb_hds = 0.0;
    double d0 = 0.0;
    double d1 = 0.0;
    double d2 = 0.0;
    int d_type = 0;
    double k = 0.0;
    double l = 0.0;
    // An integer stored with the row; the class does not reset it when an input member changes.
    int lastResult = 0;
    double ldb_lds = 0.0;
    int materialID = 0;
    double phai = 0.0;
    int ref = 0;
    int refslot = 0;
    double s = 0.0;
    double s1 = 0.0;
    int sectionID = 0;
    double t_build = 0.0;
    double tca1 = 0.0;
    double tca2 = 0.0;
    double tr = 0.0;
    double vol = 0.0;
    double xc = 0.0;
    double y_z = 0.0;
    double yield = 0.0;

    QEM_RECORD(Csr_Tools_PsmGeneralBcDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Csr_Tools_PsmGeneralBcDAO*>& out);
};

QEM_MAPPER(Csr_Tools_PsmGeneralBcMapper, Csr_Tools_PsmGeneralBcDAO, subDBMapper)
