// All reading of records goes through DAOFinder. Found objects are the caller's.
#pragma once

#include "Export.h"
#include "HBRTypes.h"

#include <list>
#include <string>
#include <vector>

class DAO;

class QEM_API DAOFinder {
public:
    // Deletes what `out` held; `out` gets the row's object or stays null.
    ResultMsg findByID(std::string className, int id, DAO*& out);
    ResultMsg findAll(std::string className, std::list<DAO*>& out, IOrderClause* order);
    // `attribute` is "_" + member name ("_sectionID").
    ResultMsg findByOneAttr(std::string className, std::string attribute, std::string op,
                            std::string value, std::list<DAO*>& out, IOrderClause* order);
    ResultMsg findByManyAndAttr(std::string className, std::vector<std::string> attributes,
                                std::vector<std::string> ops, std::vector<std::string> values,
                                std::list<DAO*>& out, IOrderClause* order);
    ResultMsg findByManyOrAttr(std::string className, std::vector<std::string> attributes,
                               std::vector<std::string> ops, std::vector<std::string> values,
                               std::list<DAO*>& out, IOrderClause* order);

    // Where the finders below put each object, as its row is read: `take`
    // gets `context` and the object, which is then its own. `take` is
    // required: a Sink without it is refused with kCodeRefused before any
    // row is read.
    struct Sink {
        void (*take)(void* context, DAO* object) = nullptr;
        void* context = nullptr;
    };
    // findAll, findByOneAttr and findByManyAndAttr handing each object to
    // `out` in place of a list (the typed finders keep lists of their own type).
    ResultMsg findAll(const std::string& className, Sink out, IOrderClause* order);
    ResultMsg findByOneAttr(const std::string& className, std::string attribute, std::string op,
                            std::string value, Sink out, IOrderClause* order);
    ResultMsg findByManyAndAttr(const std::string& className, std::vector<std::string> attributes,
                                std::vector<std::string> ops, std::vector<std::string> values, Sink out,
                                IOrderClause* order);
    // findByOneAttr with the operator "  =  " and the integer `value`: the
    // same rows and log lines, without the condition texts where no order
    // is given.
    ResultMsg findByIntAttr(const std::string& className, const std::string& attribute, int value, Sink out,
                            IOrderClause* order);
};
