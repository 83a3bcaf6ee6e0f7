/*
 * Binds a container stack to its table and finds stacks by section or by para id.
 */
#include "D2_Para_ContainerDAO.h"

// The columns for y and z end in _51 while the rest end in _49. Both are text members, as is the
// container number, so none of the three can be used in arithmetic without parsing.
QEM_COLUMNS(D2_Para_ContainerDAO, D2_Para_ContainerMapper, "T_D2_Para_Container_49",
    col("CB1_49", &D2_Para_ContainerDAO::b1),
    col("CBtop_49", &D2_Para_ContainerDAO::btop),
    col("CContainerNumber_49", &D2_Para_ContainerDAO::containerNumber),
    col("CH1_49", &D2_Para_ContainerDAO::h1),
    col("CH2_49", &D2_Para_ContainerDAO::h2),
    col("CPanelIDs_49", &D2_Para_ContainerDAO::panelIDs),
    col("CParaID_49", &D2_Para_ContainerDAO::paraID).index(),
    col("CSectionID_49", &D2_Para_ContainerDAO::sectionID).index(),
    col("CY_51", &D2_Para_ContainerDAO::y),
    col("CZ_51", &D2_Para_ContainerDAO::z))

ResultMsg D2_Para_ContainerDAO::FindBySectionID(int sectionID, std::list<D2_Para_ContainerDAO*>& out) {
    return findRecordsByInt<D2_Para_ContainerDAO>("_sectionID", sectionID, out);
}

ResultMsg D2_Para_ContainerDAO::FindByParaID(int paraID, std::list<D2_Para_ContainerDAO*>& out) {
    return findRecordsByInt<D2_Para_ContainerDAO>("_paraID", paraID, out);
}
