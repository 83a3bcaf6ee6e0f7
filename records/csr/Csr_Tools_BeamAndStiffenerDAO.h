// Scantling check of a beam or stiffener: inputs and results of one item.
#pragma once

#include "Export.h"
#include "Record.h"

// Keeps the inputs and results of one item side by side as independent values. Assigning an input
// such as lbdg leaves ashr_req, zgr_req and ispassed as they were, so a caller that changes inputs
// must store fresh results too.
class QEM_API Csr_Tools_BeamAndStiffenerDAO : public subDBDAO {
public:
    double angle = 0.0;
    double ashr = 0.0;
    double ashr_req = 0.0;
    double bp = 0.0;
    int deckloca = 0;
    int decktype = 0;
    std::string dimension;
    // Starts at 0, so a record that has not been checked looks the same as one whose check stored
    // 0.
    int ispassed = 0;
    double k = 0.0;
    double lbdg = 0.0;
    double lshr = 0.0;
    int materialID = 0;
    double mbx = 0.0;
    std::string paravalue;
    double pdesign = 0.0;
    double pdl = 0.0;
    double pdmax = 0.0;
    int profileID = 0;
    double psi = 0.0;
    double reh = 0.0;
    double s = 0.0;
    int strutype = 0;
    int supporttype = 0;
    double tp = 0.0;
    double x = 0.0;
    double x_dis = 0.0;
    double y = 0.0;
    double y_dis = 0.0;
    double ydeckside = 0.0;
    double z = 0.0;
    double zdeckside = 0.0;
    double zgr = 0.0;
    double zgr_req = 0.0;

    // Runs after the base constructor and so replaces a default name set there with an empty one.
    Csr_Tools_BeamAndStiffenerDAO() { name = ""; }
    QEM_RECORD(Csr_Tools_BeamAndStiffenerDAO)
};

QEM_MAPPER(Csr_Tools_BeamAndStiffenerMapper, Csr_Tools_BeamAndStiffenerDAO, subDBMapper)
