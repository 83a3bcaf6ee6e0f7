#include "ProjectOpenedDAO.h"

#include "HBRService.h"
#include "OwnedList.h"
#include "PathRules.h"
#include "ProjectDAO.h"

// The folder path is indexed because FindByPath() searches by it on every save.
QEM_COLUMNS_CORE(ProjectOpenedDAO, ProjectOpenedMapper, "T_ProjectOpened_1",
    col("CName_1", &DAO::name),
    col("CFolderPath_1", &ProjectOpenedDAO::folderPath).index(),
    col("CProjectFileName_1", &ProjectOpenedDAO::projectFileName),
    col("COpenTime_1", &ProjectOpenedDAO::openTime),
    col("CCreateTime_1", &ProjectOpenedDAO::createTime),
    col("CUpdateTime_1", &ProjectOpenedDAO::updateTime),
    col("CCreateYear_1", &ProjectOpenedDAO::createYear),
    col("CCreateMonth_1", &ProjectOpenedDAO::createMonth),
    col("CCreateDay_1", &ProjectOpenedDAO::createDay),
    col("CCreateHour_1", &ProjectOpenedDAO::createHour),
    col("CCreateMin_1", &ProjectOpenedDAO::createMin),
    col("CCreateSec_1", &ProjectOpenedDAO::createSec),
    col("CEditYear_1", &ProjectOpenedDAO::editYear),
    col("CEditMonth_1", &ProjectOpenedDAO::editMonth),
    col("CEditDay_1", &ProjectOpenedDAO::editDay),
    col("CEditHour_1", &ProjectOpenedDAO::editHour),
    col("CEditMin_1", &ProjectOpenedDAO::editMin),
    col("CEditSec_1", &ProjectOpenedDAO::editSec),
    col("COpenYear_1", &ProjectOpenedDAO::openYear),
    col("COpenMonth_1", &ProjectOpenedDAO::openMonth),
    col("COpenDay_1", &ProjectOpenedDAO::openDay),
    col("COpenHour_1", &ProjectOpenedDAO::openHour),
    col("COpenMin_1", &ProjectOpenedDAO::openMin),
    col("COpenSec_1", &ProjectOpenedDAO::openSec),
    col("CFixed_2", &ProjectOpenedDAO::fixed))

int ProjectOpenedDAO::FindByPath(std::string folderPath, std::list<ProjectOpenedDAO*>& out) {
    // The argument is brought to the stored form first, since the comparison is for equality:
    // "/a/hull" finds the record of "/a/hull/".
    return findRecordsBy<ProjectOpenedDAO>("_folderPath", " = ",
                                           quotedText(pathrules::matchForm(folderPath)), out)
        .code;
}

int ProjectOpenedDAO::FindAll(std::list<ProjectOpenedDAO*>& out) {
    return findAllRecords<ProjectOpenedDAO>(out).code;
}

ResultMsg ProjectOpenedDAO::save(int /*noCommit*/) {
    // The lookup, the surplus deletes and the save are one transaction on
    // the project-management file: its write lock is taken before the
    // lookup, so that another host cannot delete the record found before it
    // is updated. A save that fails without committing drops the deletes
    // again and leaves nothing pending (and no lock) that it began.
    InstanceDataManager* idm = getIDM();
    HBRSession* session = idm != nullptr ? idm->getPSession() : nullptr;
    if (session != nullptr) {
        ResultMsg begun = session->beginBatch();
        if (begun.code == 0) begun = session->beginWrite();
        if (begun.code != 0) {
            (void)session->endBatch(false);  // the refusal to begin is the answer
            return begun;
        }
    }
    OwnedList<ProjectOpenedDAO> found;
    int code = FindByPath(folderPath, found);
    if (code != 0) {
        if (session != nullptr) (void)session->endBatch(false);  // the failed find is the answer
        return ResultMsg(code, "ProjectOpenedDAO::FindByPath() ERROR.");
    }
    bool first = true;
    for (ProjectOpenedDAO* o : found) {
        if (first) {
            ID = o->ID;
            first = false;
        } else {
            // Committed together with the save below, whose result answers.
            (void)o->DAO::delself(1);
        }
    }
    folderPath = pathrules::matchForm(folderPath);
    ResultMsg saved = DAO::save(0);
    // The save's result is the answer: its commit ended the batch, and after
    // a failed save the batch's deletes are dropped again.
    if (session != nullptr) (void)session->endBatch(saved.code == 0);
    return saved;
}

ResultMsg ProjectOpenedDAO::delself(int noCommit) {
    // A record with an ID is deleted by it alone; the path counts only for one filled from a
    // project.
    if (ID > 0) return DAO::delself(noCommit);
    StringHelper::TrimSpace(folderPath);
    if (folderPath.empty()) return ResultMsg();
    OwnedList<ProjectOpenedDAO> found;
    int sum = FindByPath(folderPath, found);
    // The records found carry IDs, so each call takes the first branch and the recursion ends
    // there.
    for (ProjectOpenedDAO* o : found) sum += o->delself(noCommit).code;
    return ResultMsg(sum, "");
}

namespace {
// The members a project and its opened-project record share (ids excluded).
template <class From, class To>
void copySharedMembers(const From& f, To& t) {
    // The ID is left out because the two records are rows of different tables, and one's ID would
    // point at an unrelated row in the other.
    t.name = f.name;
    t.folderPath = f.folderPath;
    t.projectFileName = f.projectFileName;
    t.openTime = f.openTime;
    t.createTime = f.createTime;
    t.updateTime = f.updateTime;
    t.createYear = f.createYear; t.createMonth = f.createMonth; t.createDay = f.createDay;
    t.createHour = f.createHour; t.createMin = f.createMin; t.createSec = f.createSec;
    t.editYear = f.editYear; t.editMonth = f.editMonth; t.editDay = f.editDay;
    t.editHour = f.editHour; t.editMin = f.editMin; t.editSec = f.editSec;
    t.openYear = f.openYear; t.openMonth = f.openMonth; t.openDay = f.openDay;
    t.openHour = f.openHour; t.openMin = f.openMin; t.openSec = f.openSec;
    t.fixed = f.fixed;
}
}  // namespace

void ProjectOpenedDAO::copyFromProject(const ProjectDAO* p) {
    if (p != nullptr) copySharedMembers(*p, *this);
}

void ProjectOpenedDAO::toProject(ProjectDAO*& p) const {
    // A project passed in is filled in place; otherwise a new one is made, which the caller owns.
    if (p == nullptr) p = new ProjectDAO();
    copySharedMembers(*this, *p);
}
