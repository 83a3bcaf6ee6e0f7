/*
 * Maps a compartment's identity, end positions, three coordinates and volume to table columns.
 */
#include "CompartmentMTDAO.h"

// name is bound through DAO, which declares it; guid is this record's own member.
QEM_COLUMNS(CompartmentMTDAO, CompartmentMTMapper, "T_CompartmentMT_103",
    col("CGuid_103", &CompartmentMTDAO::guid),
    col("CName_103", &DAO::name),
    col("CAftFrame_103", &CompartmentMTDAO::aftFrame),
    col("CAftOffset_103", &CompartmentMTDAO::aftOffset),
    col("CForeFrame_103", &CompartmentMTDAO::foreFrame),
    col("CForeOffset_103", &CompartmentMTDAO::foreOffset),
    col("CXG_103", &CompartmentMTDAO::xG),
    col("CYG_103", &CompartmentMTDAO::yG),
    col("CZG_103", &CompartmentMTDAO::zG),
    col("CVolume_103", &CompartmentMTDAO::volume))
