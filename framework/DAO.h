// Record base and its storage bases.
#pragma once

#include "Export.h"
#include "HBRTypes.h"

#include <list>
#include <map>
#include <string>

class Mapper;
class HBRSession;
class InstanceDataManager;

class QEM_API DAO {
public:
    int ID = -1;                // row id; -1 while not stored
    std::string name = "new DAO";
    int daoType = 0;            // 0 config, 1 project management, 2 current work database

    DAO() = default;
    // Virtual slots, in this order, in every record class.
    //
    // save, delself and delAll commit the session of the record's database
    // unless `noCommit` is non-zero. A failed write is the result, never the
    // commit's success after it; a failed insert is not committed (a commit
    // would hand this record another row's id), a failed update or delete is
    // (the session's other pending writes go with it). A committed insert
    // takes the last id of the commit text: its own insert is the latest.
    virtual ~DAO();
    virtual ResultMsg save(int noCommit);
    virtual ResultMsg delself(int noCommit);
    virtual ResultMsg delAll(int noCommit);
    virtual Mapper* createMapper();             // new mapper (caller deletes) or null
    // A mapper of this object's class kept for the process (not to be
    // deleted), or null: then operations make one with createMapper. Record
    // classes keep one, so that a save makes none.
    virtual Mapper* sharedMapper();
    virtual InstanceDataManager* getIDM();      // manager of the class's database or null
    virtual ResultMsg toMapData(std::map<std::string, std::string>& data);
    virtual ResultMsg transfromMapData(std::map<std::string, std::string>& data, DAO*& out);
    virtual std::string GetDAOClassName();

    // The ids of a commit text ("3;4;5"), in order; "" gives none.
    static std::list<int> returnMsgToVId(std::string msg);
    // A new default-constructed record of the named class, made by the plug-in.
    // Code 1 only when the plug-in cannot be loaded; an unknown name leaves
    // `out` untouched with code 0.
    static ResultMsg CreateInstancePtr(std::string className, DAO*& out);

    // What an operation answers when the database of `daoType` is not open
    // (getIDM() gives no manager, or the manager has no session): code 1 with a
    // message naming that database, also written as an error line under
    // `location`.
    static ResultMsg noDatabase(int daoType, const std::string& location);
    // The session of `idm`, or null when there is no manager or no session.
    static HBRSession* sessionOf(InstanceDataManager* idm);
    // The answer of a write followed by a commit that ran whatever the write
    // reported: the commit's, unless the write failed; then the write's, with
    // a failed commit's text behind it (that commit rolled back every pending
    // write of the session, and the answer says so).
    static ResultMsg writeAndCommit(ResultMsg written, const ResultMsg& committed);
};

class QEM_API subDBDAO : public DAO {
public:
    subDBDAO() { daoType = 2; }
    InstanceDataManager* getIDM() override;  // current work database
};

class QEM_API totalDAO : public DAO {
public:
    totalDAO() { daoType = 1; }
    InstanceDataManager* getIDM() override;  // project-management database
};

class QEM_API dataDictionaryDAO : public DAO {
public:
    dataDictionaryDAO() { daoType = 0; }
    InstanceDataManager* getIDM() override;  // config database
};
