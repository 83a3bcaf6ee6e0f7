// Typed finders shared by every record class: they call DAOFinder with the
// class's name and hand the objects out as the class's own type.
#pragma once

#include "DAO.h"
#include "DAOFinder.h"
#include "Export.h"
#include "OwnedList.h"
#include "StringHelper.h"

#include <list>
#include <string>
#include <typeinfo>
#include <vector>

namespace record_detail {
// Takes the objects of a finder into `out` as the class's type, one by one
// as the rows are read. An object of another class is deleted and turns the
// result into code 1 naming the class.
template <class T>
class HandOut {
public:
    explicit HandOut(std::list<T*>& out) : out_(out) {}

    DAOFinder::Sink sink() { return {&take, this}; }

    ResultMsg result(const char* className, ResultMsg res) const {
        if (bad_) return ResultMsg(kCodeFailed, std::string("DAOFinder: object is not a ") + className);
        return res;
    }

private:
    static void take(void* self, DAO* o) {
        HandOut& h = *static_cast<HandOut*>(self);
        // An object of exactly T, as the plug-in makes, needs no search of
        // its class's bases.
        if (T* t = o != nullptr && typeid(*o) == typeid(T) ? static_cast<T*>(o) : dynamic_cast<T*>(o)) {
            h.out_.push_back(t);
        } else {
            delete o;
            h.bad_ = true;
        }
    }

    std::list<T*>& out_;
    bool bad_ = false;
};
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
            return ResultMsg(kCodeFailed, "DAOFinder: object is not a " + T::schema().info.className);
        }
    }
    return res;
}

template <class T>
ResultMsg findAllRecords(std::list<T*>& out, IOrderClause* order = nullptr) {
    record_detail::HandOut<T> handOut(out);
    ResultMsg res = DAOFinder().findAll(T::schema().info.className, handOut.sink(), order);
    return handOut.result(T::schema().info.className.c_str(), res);
}

// The stored record of a single-row class: the first object found goes into
// `out` (an object `out` held before is not deleted), every other one is
// deleted; nothing found leaves `out` as it was.
template <class T>
ResultMsg findSingleRecord(T*& out) {
    OwnedList<T> found;
    ResultMsg res = findAllRecords<T>(found);
    if (!found.empty()) {
        out = found.front();
        found.pop_front();
    }
    return res;
}

// One-attribute finder: attribute "_" + member name, operator and value as given.
template <class T>
ResultMsg findRecordsBy(const std::string& attribute, const std::string& op, const std::string& value,
                        std::list<T*>& out, IOrderClause* order = nullptr) {
    record_detail::HandOut<T> handOut(out);
    ResultMsg res =
        DAOFinder().findByOneAttr(T::schema().info.className, attribute, op, value, handOut.sink(), order);
    return handOut.result(T::schema().info.className.c_str(), res);
}

// The record classes' integer one-attribute finder: operator "  =  ".
template <class T>
ResultMsg findRecordsByInt(const std::string& attribute, int value, std::list<T*>& out,
                           IOrderClause* order = nullptr) {
    record_detail::HandOut<T> handOut(out);
    ResultMsg res = DAOFinder().findByIntAttr(T::schema().info.className, attribute, value, handOut.sink(), order);
    return handOut.result(T::schema().info.className.c_str(), res);
}

// Many-attribute finder joined by " and ".
template <class T>
ResultMsg findRecordsByMany(std::vector<std::string> attributes, std::vector<std::string> ops,
                            std::vector<std::string> values, std::list<T*>& out,
                            IOrderClause* order = nullptr) {
    record_detail::HandOut<T> handOut(out);
    ResultMsg res = DAOFinder().findByManyAndAttr(T::schema().info.className, std::move(attributes),
                                                  std::move(ops), std::move(values), handOut.sink(), order);
    return handOut.result(T::schema().info.className.c_str(), res);
}

// A text value for a like or equality condition: enclosed in single quotes,
// quotes inside doubled, so that the value cannot change the query.
QEM_API std::string quotedText(const std::string& value);

// Text-pattern finder: the rows whose text column matches `pattern` under
// "  like  ". The pattern goes in as quotedText makes it: no wildcard is
// added, and "%" and "_" in it keep their like meaning.
template <class T>
ResultMsg findRecordsLike(const std::string& attribute, const std::string& pattern, std::list<T*>& out) {
    return findRecordsBy<T>(attribute, "  like  ", quotedText(pattern), out);
}
