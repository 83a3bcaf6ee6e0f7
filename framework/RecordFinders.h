// Typed finders shared by every record class: they call DAOFinder with the
// class's name and hand the objects out as the class's own type.
#pragma once

#include "DAO.h"
#include "DAOFinder.h"
#include "StringHelper.h"

#include <list>
#include <string>
#include <vector>

namespace record_detail {
// Casts every object of `found` to T and appends it to `out`. An object of
// another class is deleted and turns the result into code 1 naming the class.
// Each node of `found` is released as its object moves on, so the two lists
// never hold all objects at once.
template <class T>
ResultMsg handOut(const char* className, ResultMsg res, std::list<DAO*>& found, std::list<T*>& out) {
    bool bad = false;
    while (!found.empty()) {
        DAO* o = found.front();
        found.pop_front();
        if (T* t = dynamic_cast<T*>(o)) {
            out.push_back(t);
        } else {
            delete o;
            bad = true;
        }
    }
    if (bad) return ResultMsg(1, std::string("DAOFinder: object is not a ") + className);
    return res;
}
}  // namespace record_detail

template <class T>
ResultMsg findRecordByID(int id, T*& out) {
    DAO* found = nullptr;
    ResultMsg res = DAOFinder().findByID(T::schema().info.className, id, found);
    if (found != nullptr) {
        if (T* t = dynamic_cast<T*>(found)) {
            out = t;
        } else {
            delete found;
            return ResultMsg(1, "DAOFinder: object is not a " + T::schema().info.className);
        }
    }
    return res;
}

template <class T>
ResultMsg findAllRecords(std::list<T*>& out, IOrderClause* order = nullptr) {
    std::list<DAO*> found;
    ResultMsg res = DAOFinder().findAll(T::schema().info.className, found, order);
    return record_detail::handOut<T>(T::schema().info.className.c_str(), res, found, out);
}

// The stored record of a single-row class: the first object found goes into
// `out` (an object `out` held before is not deleted), every other one is
// deleted; nothing found leaves `out` as it was.
template <class T>
ResultMsg findSingleRecord(T*& out) {
    std::list<T*> found;
    ResultMsg res = findAllRecords<T>(found);
    if (!found.empty()) {
        out = found.front();
        found.pop_front();
        for (T* extra : found) delete extra;
    }
    return res;
}

// One-attribute finder: attribute "_" + member name, operator and value as given.
template <class T>
ResultMsg findRecordsBy(const std::string& attribute, const std::string& op, const std::string& value,
                        std::list<T*>& out, IOrderClause* order = nullptr) {
    std::list<DAO*> found;
    ResultMsg res = DAOFinder().findByOneAttr(T::schema().info.className, attribute, op, value, found, order);
    return record_detail::handOut<T>(T::schema().info.className.c_str(), res, found, out);
}

// The record classes' integer one-attribute finder: operator "  =  ".
template <class T>
ResultMsg findRecordsByInt(const std::string& attribute, int value, std::list<T*>& out,
                           IOrderClause* order = nullptr) {
    return findRecordsBy<T>(attribute, "  =  ", StringHelper::int2String(value), out, order);
}

// Many-attribute finder joined by " and ".
template <class T>
ResultMsg findRecordsByMany(std::vector<std::string> attributes, std::vector<std::string> ops,
                            std::vector<std::string> values, std::list<T*>& out,
                            IOrderClause* order = nullptr) {
    std::list<DAO*> found;
    ResultMsg res = DAOFinder().findByManyAndAttr(T::schema().info.className, std::move(attributes),
                                                  std::move(ops), std::move(values), found, order);
    return record_detail::handOut<T>(T::schema().info.className.c_str(), res, found, out);
}

// A text value for a like or equality condition: enclosed in single quotes,
// quotes inside doubled, so that the value cannot change the query.
std::string quotedText(const std::string& value);

// Text-pattern finder: the rows whose text column matches `pattern` under
// "  like  ". The pattern goes in as quotedText makes it: no wildcard is
// added, and "%" and "_" in it keep their like meaning.
template <class T>
ResultMsg findRecordsLike(const std::string& attribute, const std::string& pattern, std::list<T*>& out) {
    return findRecordsBy<T>(attribute, "  like  ", quotedText(pattern), out);
}
