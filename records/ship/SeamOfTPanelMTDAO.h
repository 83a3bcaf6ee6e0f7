// One seam of a transverse panel.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API SeamOfTPanelMTDAO : public subDBDAO {
public:
    std::string guid;
    // The seam stores no coordinates of its own; its ends are known only through the nodes these
    // texts refer to.
    std::string startNodeRef;
    std::string endNodeRef;

    QEM_RECORD(SeamOfTPanelMTDAO)
};

QEM_MAPPER(SeamOfTPanelMTMapper, SeamOfTPanelMTDAO, subDBMapper)
