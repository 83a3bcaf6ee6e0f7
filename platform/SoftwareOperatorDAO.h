// A software operator's name, kept in the project-management database.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API SoftwareOperatorDAO : public totalDAO {
public:
    SoftwareOperatorDAO() { name = "new operator"; }

    QEM_RECORD_CORE(SoftwareOperatorDAO)

    // 0, or the finder's failure code.
    static int FindAll(std::list<SoftwareOperatorDAO*>& out);
};

QEM_MAPPER(SoftwareOperatorMapper, SoftwareOperatorDAO, totalMapper)
