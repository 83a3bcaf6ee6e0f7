/*
 * Binds a parametric web frame to its table and finds frames by section or by para id. Heights and
 * radii are separate columns, so each one needs its own entry in the list below.
 */
#include "D2_Para_WebFrameDAO.h"

// Entries run in text order, which puts H10, H11 and H12 between H1 and H2, and the radii
// likewise. Position therefore says nothing about the number: the fifth entry is H12, not H4.
// Match column and member by name when editing, because a swapped pair of doubles would still
// compile.
QEM_COLUMNS(D2_Para_WebFrameDAO, D2_Para_WebFrameMapper, "T_D2_Para_WebFrame_62",
    col("CGeomIDs_62", &D2_Para_WebFrameDAO::geomIDs),
    col("CH1_62", &D2_Para_WebFrameDAO::h1),
    col("CH10_62", &D2_Para_WebFrameDAO::h10),
    col("CH11_62", &D2_Para_WebFrameDAO::h11),
    col("CH12_62", &D2_Para_WebFrameDAO::h12),
    col("CH2_62", &D2_Para_WebFrameDAO::h2),
    col("CH3_62", &D2_Para_WebFrameDAO::h3),
    col("CH4_62", &D2_Para_WebFrameDAO::h4),
    col("CH5_62", &D2_Para_WebFrameDAO::h5),
    col("CH6_62", &D2_Para_WebFrameDAO::h6),
    col("CH7_62", &D2_Para_WebFrameDAO::h7),
    col("CH8_62", &D2_Para_WebFrameDAO::h8),
    col("CH9_62", &D2_Para_WebFrameDAO::h9),
    col("CPanelIDs_62", &D2_Para_WebFrameDAO::panelIDs),
    col("CParaID_62", &D2_Para_WebFrameDAO::paraID).index(),
    col("CR1_62", &D2_Para_WebFrameDAO::r1),
    col("CR10_62", &D2_Para_WebFrameDAO::r10),
    col("CR11_62", &D2_Para_WebFrameDAO::r11),
    col("CR12_62", &D2_Para_WebFrameDAO::r12),
    col("CR2_62", &D2_Para_WebFrameDAO::r2),
    col("CR3_62", &D2_Para_WebFrameDAO::r3),
    col("CR4_62", &D2_Para_WebFrameDAO::r4),
    col("CR5_62", &D2_Para_WebFrameDAO::r5),
    col("CR6_62", &D2_Para_WebFrameDAO::r6),
    col("CR7_62", &D2_Para_WebFrameDAO::r7),
    col("CR8_62", &D2_Para_WebFrameDAO::r8),
    col("CR9_62", &D2_Para_WebFrameDAO::r9),
    col("CSectionID_62", &D2_Para_WebFrameDAO::sectionID).index(),
    col("CSelectedGeomIDs_62", &D2_Para_WebFrameDAO::selectedGeomIDs),
    col("CSelectedtype1_62", &D2_Para_WebFrameDAO::selectedtype1),
    col("CType1_62", &D2_Para_WebFrameDAO::type1),
    col("CType2_62", &D2_Para_WebFrameDAO::type2))

ResultMsg D2_Para_WebFrameDAO::FindBySectionID(int sectionID, std::list<D2_Para_WebFrameDAO*>& out) {
    // Returns whole frames with every height and radius, since the record type fixes what is read,
    // not the lookup.
    return findRecordsByInt<D2_Para_WebFrameDAO>("_sectionID", sectionID, out);
}

ResultMsg D2_Para_WebFrameDAO::FindByParaID(int paraID, std::list<D2_Para_WebFrameDAO*>& out) {
    return findRecordsByInt<D2_Para_WebFrameDAO>("_paraID", paraID, out);
}
