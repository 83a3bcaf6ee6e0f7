// Keeps links between records whose only connection is an integer field that
// holds another record's id (-1: no link). The tool acts on behalf of one
// record, its owner, which it neither owns nor deletes; the link field is the
// caller's integer, normally a member of one of the two records.
//
// A record counts as stored when its id is positive. Saves are the records'
// virtual save; without a noCommit argument they commit. Failures the tool
// finds itself are code 1 with the texts below; failures of saves and deletes
// are passed on unchanged. Nothing is logged here.
//
// A tool without an owner (default constructor) refuses every operation with
// code 1 "RUN_FAIL_UNNULL_INPUT" and touches nothing.
#pragma once

#include "Export.h"
#include "HBRTypes.h"

#include <list>

class DAO;

class QEM_API RelationDataTool {
public:
    DAO* owner = nullptr;

    RelationDataTool() = default;
    explicit RelationDataTool(DAO* owner);

    // One-to-one, the owner holds the link. Saves `child` first when it is not
    // stored (a failed save returns and changes nothing), then sets
    // `linkField` to the child's id and saves the owner.
    // No child: "RUN_FAIL_UNNULL_INPUT"; owner not stored:
    // "RUN_FAIL_UNSAVEDPARENT" (nothing saved); the child's save succeeded
    // without giving it an id: "RUN_FAIL_UNSAVEDCHILD" (owner untouched).
    ResultMsg save11(DAO* child, int& linkField);
    // Sets `linkField` back to -1 and saves the owner when it holds `child`'s
    // id; "RUN_ERROR_INPUT" otherwise. Owner not stored: code 0, nothing done.
    ResultMsg remove11(DAO* child, int& linkField);

    // One-to-one, the other record holds the link. Saves the owner (insert or
    // update), sets `linkField` to the owner's id and saves `other`. A failed
    // save of the owner is returned and stops the operation; so does a save
    // that leaves the owner without id ("RUN_FAIL_UNSAVEDPARENT").
    // No other: "RUN_ERROR_INPUT".
    ResultMsg save11r(DAO* other, int& linkField);
    // Sets `linkField` back to -1 and saves `other` when it holds the owner's
    // id; "RUN_ERROR_INPUT" otherwise. Owner not stored: code 0, nothing done.
    ResultMsg remove11r(DAO* other, int& linkField);

    // One-to-many: sets the child's `linkField` to the owner's id and saves the
    // child with `noCommit`. No child or owner not stored: "RUN_ERROR_INPUT".
    ResultMsg add1N(DAO* child, int& linkField, int noCommit);
    // Sets `linkField` back to -1 and saves the child with `noCommit` when the
    // owner is stored and the field holds its id; "RUN_ERROR_INPUT" otherwise.
    ResultMsg remove1N(DAO* child, int& linkField, int noCommit);

    // Sorts the children stored so far (`oldList`) against the ones wanted now
    // (`newList`) by id (-1 included): each old record whose id appears in
    // `newList` puts the first such new record into `keepList`, the others go
    // to `delList`; new records whose id is in no old record follow in
    // `keepList`. With `noDelete` 0, every record of `delList` (also those the
    // caller had put there) is deleted with delself(1), in order, and gets id
    // -1. Nothing is committed: the deletes wait for the caller's next commit
    // (HarboraNew::updateCommit). The first failed delete stops the walk and is
    // returned; the deletes before it stay pending, and the caller can drop
    // them with the work session's rollback() (which drops every pending write
    // of that session; records deleted before it keep the id -1).
    // A null pointer in any of the lists: "RUN_FAIL_UNNULL_INPUT", nothing done.
    ResultMsg filterAndDelList(std::list<DAO*>& oldList, std::list<DAO*>& newList,
                               std::list<DAO*>& keepList, std::list<DAO*>& delList, int noDelete);
};
