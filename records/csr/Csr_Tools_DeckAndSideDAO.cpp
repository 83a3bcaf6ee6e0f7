/*
 * Binds the deck and side plating check to its table, keeping offered and required values in
 * separate columns.
 */
#include "Csr_Tools_DeckAndSideDAO.h"

// As the literals show, materialID and reh end in _27 and the others in _3. The spelling sheating
// is shared by the field and its column, so renaming the field must leave the column text alone.
QEM_COLUMNS(Csr_Tools_DeckAndSideDAO, Csr_Tools_DeckAndSideMapper, "T_Csr_Tools_DeckAndSide_3",
    col("CIspassed_3", &Csr_Tools_DeckAndSideDAO::ispassed),
    col("CK_3", &Csr_Tools_DeckAndSideDAO::k),
    col("CMaterialID_27", &Csr_Tools_DeckAndSideDAO::materialID),
    col("CName_3", &DAO::name),
    col("CReh_27", &Csr_Tools_DeckAndSideDAO::reh),
    col("CS_3", &Csr_Tools_DeckAndSideDAO::s),
    col("CSheating_3", &Csr_Tools_DeckAndSideDAO::sheating),
    col("CStrutype_3", &Csr_Tools_DeckAndSideDAO::strutype),
    col("CT_offer_3", &Csr_Tools_DeckAndSideDAO::t_offer),
    col("CT_req_3", &Csr_Tools_DeckAndSideDAO::t_req),
    col("CTier_3", &Csr_Tools_DeckAndSideDAO::tier))
