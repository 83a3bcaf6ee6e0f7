/*
 * Ties a UUID and its source_type and source_id to their table.
 */
#include "Tyk_Data_UuidDAO.h"

QEM_COLUMNS(Tyk_Data_UuidDAO, Tyk_Data_UuidMapper, "T_Tyk_Data_Uuid_69",
    col("CSource_id_69", &Tyk_Data_UuidDAO::source_id),
    col("CSource_type_69", &Tyk_Data_UuidDAO::source_type),
    col("CUuid_69", &Tyk_Data_UuidDAO::uuid))
