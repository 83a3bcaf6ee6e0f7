// Example host: starts the facade on the config database, creates a project,
// stores a small section model, reopens the project, reads the model back and
// makes a backup.
//
//   qem_example_host [work-folder]
//
// The work folder (default: a new folder "qem_example_<time>" under the
// working directory) receives the project-management database and the
// project. The config database is HBR_CONFIG_DB, else the one built beside
// this program (../HBRConfig.hbr), else "./HBRConfig.hbr".
#include "Csr_PsmBuckleDAO.h"
#include "Csr_Tools_PillarDAO.h"
#include "D2_HatchCoamDAO.h"
#include "D2_LongHoleDAO.h"
#include "D2_LongPanelDAO.h"
#include "D2_LongPlateDAO.h"
#include "D2_LongStiffenerDAO.h"
#include "D2_Para_DataDAO.h"
#include "D2_SectionDAO.h"
#include "FileHelper.h"
#include "HarboraNew.h"
#include "OwnedList.h"
#include "ProjectDAO.h"
#include "StringHelper.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Carries a failed step up to main, which prints step after "failed to "; word it as a verb
// phrase, such as "save the panel".
struct Failure {
    std::string step;
    ResultMsg result;
};

// Code 0 means success; any other code ends the run by throwing, so a statement after a check can
// rely on that step having worked.
void check(const std::string& step, const ResultMsg& r) {
    if (r.code != 0) throw Failure{step, r};
}

// A path from the environment is returned without testing that the file exists. Otherwise two
// parent steps are taken from the resolved program path: /opt/qem/bin/host leads to
// /opt/qem/HBRConfig.hbr. If argv[0] cannot be resolved, for instance a bare name found through
// PATH, ec is set and the working directory is used instead.
std::string configPath(const char* argv0) {
    if (const char* env = std::getenv("HBR_CONFIG_DB")) return fs::absolute(env).string();
    std::error_code ec;
    fs::path beside = fs::canonical(fs::path(argv0), ec).parent_path().parent_path() / "HBRConfig.hbr";
    if (!ec && fs::exists(beside)) return beside.string();
    return fs::absolute("HBRConfig.hbr").string();
}

// Writes the model, closes the project and reads it back through new objects. Returns 0 if each
// step succeeds and throws Failure at the first that does not. The facade is declared first, so it
// outlives the records below.
int run(const std::string& config) {
    HarboraNew facade(config);
    // A constructor returns no ResultMsg, so an empty config path is what shows that opening
    // failed, and the platform status supplies the message.
    if (HarboraNew::getCurrentHBRConfigDB().empty())
        throw Failure{"open the config database", {1, HarboraNew::getCurrPlatformStatus()}};
    std::cout << "config database:  " << config << "\n";

    // main has already changed into the work folder, so the current path is that folder here.
    check("set the default project top folder", HarboraNew::setDefaultProjectTopFolder(fs::current_path().string()));
    ProjectDAO project;
    project.name = "ExampleBulker";
    project.projectFileName = "ExampleBulker.VRLP";
    project.folderPath = "";
    project.calculator = "example host";
    check("create the project", project.create());
    const std::string projectFile = project.projectFilePath();
    std::cout << "project created:  " << projectFile << " (row " << project.ID << ")\n";

    // A section with one longitudinal panel, two plates, a stiffener and a hole.
    D2_SectionDAO section;
    section.name = "Midship section";
    section.frameNO = 120;
    section.xpos = 87.5;
    // Parents are saved before their children, because each child copies its parent's ID into a
    // link field and the reads further down search by those links.
    check("save the section", section.save(0));
    D2_LongPanelDAO panel;
    panel.name = "Bottom";
    panel.sectionID = section.ID;
    check("save the panel", panel.save(0));
    for (double t : {14.5, 16.0}) {
        D2_LongPlateDAO plate;
        plate.panelID = panel.ID;
        plate.thickness = t;
        plate.width = 2400.0;
        check("save a plate", plate.save(0));
    }
    D2_LongStiffenerDAO stiffener;
    stiffener.panelID = panel.ID;
    stiffener.span = 3200.0;
    check("save the stiffener", stiffener.save(0));
    D2_LongHoleDAO hole;
    hole.longPanelID = panel.ID;
    hole.holeWidth = 600.0;
    check("save the hole", hole.save(0));
    check("store the section's geometry ids", section.saveGeometryIDs({panel.ID}));
    std::cout << "section model:    section " << section.ID << ", panel " << panel.ID
              << ", 2 plates, 1 stiffener, 1 hole\n";

    // A parametric hatch coaming under its generic header, with its panel list.
    D2_Para_DataDAO para;
    para.sectionID = section.ID;
    para.description = "hatch coaming";
    check("save the parametric header", para.save(0));
    D2_HatchCoamDAO coaming;
    coaming.sectionID = section.ID;
    coaming.paraID = para.ID;
    coaming.h_co = 1800.0;
    // Only one panel was stored, so the second id is just a number to fill the list: with panel id
    // 1 the list holds 1 and 2. The check after reopening compares the number of ids, not their
    // values.
    check("store the coaming's panel ids", coaming.savePanelIDs({panel.ID, panel.ID + 1}));
    std::cout << "parametric:       hatch coaming " << coaming.ID << " (para " << para.ID
              << "), panel ids \"" << coaming.panelIDs << "\"\n";

    // CSR checks under the section, added in one batch each with one commit.
    Csr_Tools_PillarDAO pillarA, pillarB;
    pillarA.b_f = 200.0;
    pillarB.b_f = 250.0;
    // The batch takes pointers to these local objects, and their IDs are read from the same
    // objects in the output below.
    check("add the pillar checks", section.addCsr_Tools_PillarDAO({&pillarA, &pillarB}, 0));
    Csr_PsmBuckleDAO buckle;
    buckle.l_bdg = 4.2;
    check("add the buckling check", section.addCsr_PsmBuckleDAO({&buckle}, 0));
    std::cout << "CSR checks:       pillars " << pillarA.ID << " and " << pillarB.ID << ", buckling "
              << buckle.ID << " under section " << section.ID << "\n";

    // Close, reopen and read back.
    check("close the project", HarboraNew::setCurrentWorkDB("", 1));
    ProjectDAO reopened;
    // Only the location is copied over. The name, creation date and open time printed later are
    // not set here, so they show what open filled in.
    reopened.folderPath = project.folderPath;
    reopened.projectFileName = project.projectFileName;
    check("reopen the project", reopened.open());

    OwnedList<D2_SectionDAO> sections;
    check("find the sections", D2_SectionDAO::FindAll(sections));
    OwnedList<D2_LongPanelDAO> panels;
    check("find the panels", D2_LongPanelDAO::FindBySectionID(section.ID, panels));
    OwnedList<D2_LongPlateDAO> plates;
    check("find the plates", D2_LongPlateDAO::FindByPanelID(panel.ID, plates));
    OwnedList<D2_LongStiffenerDAO> stiffeners;
    check("find the stiffeners", D2_LongStiffenerDAO::FindByPanelID(panel.ID, stiffeners));
    OwnedList<D2_LongHoleDAO> holes;
    check("find the holes", D2_LongHoleDAO::FindByLongPanelID(panel.ID, holes));
    OwnedList<D2_HatchCoamDAO> coamings;
    check("find the coamings", D2_HatchCoamDAO::FindByParaID(para.ID, coamings));
    OwnedList<Csr_Tools_PillarDAO> pillars;
    check("list the pillar checks", section.getCsr_Tools_PillarDAOList(pillars));
    OwnedList<Csr_PsmBuckleDAO> buckles;
    check("list the buckling checks", section.getCsr_PsmBuckleDAOList(buckles));
    std::list<int> coamingPanels;
    // front() on an empty list is undefined, so the call is skipped when no coaming was found.
    // coamingPanels then stays empty and the count test below reports the mismatch.
    if (!coamings.empty()) check("read the coaming's panels", coamings.front()->getPanelIDs(coamingPanels));
    // Compares record counts with what was stored above, so adding a record to the model means
    // changing the number here too. The output that follows also relies on it: plates.front() and
    // plates.back() need the list to be non-empty.
    if (sections.size() != 1 || panels.size() != 1 || plates.size() != 2 ||
        stiffeners.size() != 1 || holes.size() != 1 || coamingPanels.size() != 2 ||
        pillars.size() != 2 || buckles.size() != 1)
        throw Failure{"read the model back", {1, "the records read back differ from those stored"}};
    std::cout << "reopened:         " << reopened.name << ", created " << reopened.createYear << "-" << reopened.createMonth << "-"
              << reopened.createDay << ", opened " << reopened.openTime
              << "; read back " << sections.size() << " section, " << panels.size()
              << " panel, " << plates.size() << " plates (" << plates.front()->thickness
              << " and " << plates.back()->thickness << " mm), " << stiffeners.size()
              << " stiffener, " << holes.size() << " hole, a coaming with " << coamingPanels.size()
              << " panel ids, " << pillars.size() << " pillar and " << buckles.size()
              << " buckling checks\n";

    ResultMsg backup = reopened.backupProjectFile();
    check("back up the project", backup);
    // Backup names end in a time stamp that sorts in time order: the last is the newest.
    std::vector<std::string> names;
    // The loop keeps the last matching name, so the result is the newest backup only if the names
    // arrive in ascending order. Without a match newest stays empty and just the folder is
    // printed.
    FolderHelper::FilesInFolder(reopened.folderPath, names);
    std::string newest;
    for (const std::string& n : names)
        if (StringHelper::stringEndWith(n, ".vrlpBackup")) newest = n;
    std::cout << "backup written:   " << reopened.folderPath << newest << "\n";
    std::cout << "done.\n";
    return 0;
}

}  // namespace

// Prepares the work folder, then hands over to run. The exit code is 0 on success, 1 when a step
// fails and 2 when the work folder cannot be used.
int main(int argc, char** argv) {
    // Must come before the change of directory: a relative argv[0], HBR_CONFIG_DB or the fallback
    // name is resolved against the folder the program was started in.
    const std::string config = configPath(argv[0]);
    fs::path work = argc > 1 ? fs::path(argv[1])
                             : fs::current_path() / ("qem_example_" + StringHelper::currTimeStr(4));
    std::error_code ec;
    // A folder that already exists is not an error. The next call overwrites ec, so the test below
    // reflects whether the folder could be entered; if creation failed and there is no such
    // folder, entering it fails as well.
    fs::create_directories(work, ec);
    fs::current_path(work, ec);
    if (ec) {
        std::cerr << "cannot use the work folder " << work << ": " << ec.message() << "\n";
        return 2;
    }
    std::cout << "work folder:      " << fs::current_path().string() << "\n";
    try {
        return run(config);
    } catch (const Failure& f) {
        std::cerr << "failed to " << f.step << ": code " << f.result.code << ", " << f.result.msg << "\n";
        return 1;
    }
}
