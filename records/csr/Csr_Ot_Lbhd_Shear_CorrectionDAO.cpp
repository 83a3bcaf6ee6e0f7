/*
 * Binds the four bulkhead shear correction fields to their table; cargotks_no is stored as text,
 * the two is_ fields as integers.
 */
#include "Csr_Ot_Lbhd_Shear_CorrectionDAO.h"

QEM_COLUMNS(Csr_Ot_Lbhd_Shear_CorrectionDAO, Csr_Ot_Lbhd_Shear_CorrectionMapper, "T_Csr_Ot_Lbhd_Shear_Correction_13",
    col("CCargotks_no_13", &Csr_Ot_Lbhd_Shear_CorrectionDAO::cargotks_no),
    col("CIs_ctinwbt_13", &Csr_Ot_Lbhd_Shear_CorrectionDAO::is_ctinwbt),
    col("CIs_a7applied_13", &Csr_Ot_Lbhd_Shear_CorrectionDAO::is_a7applied),
    col("CTmean_13", &Csr_Ot_Lbhd_Shear_CorrectionDAO::tmean))
