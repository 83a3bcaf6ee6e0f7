// Check data of a horizontal stringer, bound through CTransBulkheadID_2.
// The stringers a section adds carry the section's record id there, the same
// column a transverse bulkhead's stringers use: the two cannot be told apart.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API Csr_Tools_HoriStringerDAO : public subDBDAO {
public:
    double bf = 0.0;
    double fr_mid = 0.0;
    double hw = 0.0;
    double hw_effective = 0.0;
    double k = 0.0;
    double l_bdg_hs = 0.0;
    double l_shr = 0.0;
    int materialID = 0;
    double reh = 0.0;
    double s = 0.0;
    double t_attach = 0.0;
    double t_ca_attach = 0.0;
    double t_ca_flg = 0.0;
    double t_ca_web = 0.0;
    int tankpos = 0;
    double tf = 0.0;
    int transBulkheadID = 0;
    double tw = 0.0;
    double x_mid = 0.0;
    double yi = 0.0;
    double zi = 0.0;

    Csr_Tools_HoriStringerDAO();
    QEM_RECORD(Csr_Tools_HoriStringerDAO)
    static ResultMsg FindByTransBulkheadID(int transBulkheadID,
                                           std::list<Csr_Tools_HoriStringerDAO*>& out);
    // Deletes the rows whose CTransBulkheadID_2 equals `transBulkheadID`;
    // commits unless `noCommit` is non-zero. A failed delete is returned, also
    // when the commit succeeds, and not logged (only a missing database is).
    ResultMsg delAllByTransBulkheadID(int transBulkheadID, int noCommit);
};

QEM_MAPPER(Csr_Tools_HoriStringerMapper, Csr_Tools_HoriStringerDAO, subDBMapper)
