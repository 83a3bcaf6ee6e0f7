// One named draught with its value and stability figures. The draught's
// name is a member of its own; `name` is not stored.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API DraughtTableListDAO : public subDBDAO {
public:
    std::string draughtName;
    double draughtValue = 0.0;
    double gM = 0.0;
    double gx = 0.0;
    double gy = 0.0;
    double gz = 0.0;
    double kr = 0.0;
    double lwl = 0.0;

    QEM_RECORD(DraughtTableListDAO)
};

QEM_MAPPER(DraughtTableListMapper, DraughtTableListDAO, subDBMapper)
