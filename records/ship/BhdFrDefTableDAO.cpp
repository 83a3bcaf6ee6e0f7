/*
 * Binds a bulkhead record with its girder dimensions to table columns and supplies the ordered
 * read. Each girder dimension has a column of its own in the bulkhead's row, so the limit of five
 * girders is fixed by the members and the columns together. FindAll passes on the result of the
 * shared finder, which does the query and the ordering.
 */
#include "BhdFrDefTableDAO.h"

#include "OrderedFinders.h"

// With hgirderNum 3.0 a read gives hgirderNum_int 3, and 2.7 gives 2; with 0.0 the integer keeps
// the value of its own column. A sixth girder would need new members and new entries here.
QEM_COLUMNS_CORE(BhdFrDefTableDAO, BhdFrDefTableMapper, "T_BhdFrDefTable_1",
    col("CCurrentState_35", &BhdFrDefTableDAO::currentState),
    col("CFrame_37", &BhdFrDefTableDAO::frame),
    col("CFrameNo_1", &BhdFrDefTableDAO::frameNo),
    col("CFrameOffset_37", &BhdFrDefTableDAO::frameOffset),
    col("CHgirderNum_30", &BhdFrDefTableDAO::hgirderNum).carriedOverTo(&BhdFrDefTableDAO::hgirderNum_int),
    col("CHgirderNum_int_53", &BhdFrDefTableDAO::hgirderNum_int),
    col("CHgirderheight1_30", &BhdFrDefTableDAO::hgirderheight1),
    col("CHgirderheight2_30", &BhdFrDefTableDAO::hgirderheight2),
    col("CHgirderheight3_30", &BhdFrDefTableDAO::hgirderheight3),
    col("CHgirderheight4_30", &BhdFrDefTableDAO::hgirderheight4),
    col("CHgirderheight5_30", &BhdFrDefTableDAO::hgirderheight5),
    col("CHgirderheight_Stern1_37", &BhdFrDefTableDAO::hgirderheight_Stern1),
    col("CHgirderheight_Stern2_37", &BhdFrDefTableDAO::hgirderheight_Stern2),
    col("CHgirderheight_Stern3_37", &BhdFrDefTableDAO::hgirderheight_Stern3),
    col("CHgirderheight_Stern4_37", &BhdFrDefTableDAO::hgirderheight_Stern4),
    col("CHgirderheight_Stern5_37", &BhdFrDefTableDAO::hgirderheight_Stern5),
    col("CHgirderlength1_30", &BhdFrDefTableDAO::hgirderlength1),
    col("CHgirderlength2_30", &BhdFrDefTableDAO::hgirderlength2),
    col("CHgirderlength3_30", &BhdFrDefTableDAO::hgirderlength3),
    col("CHgirderlength4_30", &BhdFrDefTableDAO::hgirderlength4),
    col("CHgirderlength5_30", &BhdFrDefTableDAO::hgirderlength5),
    col("CHgirderwidth1_30", &BhdFrDefTableDAO::hgirderwidth1),
    col("CHgirderwidth2_30", &BhdFrDefTableDAO::hgirderwidth2),
    col("CHgirderwidth3_30", &BhdFrDefTableDAO::hgirderwidth3),
    col("CHgirderwidth4_30", &BhdFrDefTableDAO::hgirderwidth4),
    col("CHgirderwidth5_30", &BhdFrDefTableDAO::hgirderwidth5),
    col("CName_1", &DAO::name),
    col("COrientation_30", &BhdFrDefTableDAO::orientation),
    col("CTankName_53", &BhdFrDefTableDAO::tankName),
    col("CTankType_7", &BhdFrDefTableDAO::tankType),
    col("CIndex_55", &BhdFrDefTableDAO::index))

ResultMsg BhdFrDefTableDAO::FindAll(std::list<BhdFrDefTableDAO*>& out) {
    // Sorts by the column bound to index above; a renamed column has to be changed in both places.
    return findAllAscending<BhdFrDefTableDAO>("CIndex_55", out);
}
