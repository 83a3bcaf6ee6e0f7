// hbr_config_builder OUTPUT: writes the config database (HBRConfig.hbr) with
// the data models of every record class registered in libQEM_Common.
// The file is built beside OUTPUT under a temporary name and renamed into
// place, so OUTPUT is either the old file or a complete new one.
#include "ConfigModelBuilder.h"
#include "FileHelper.h"
#include "HBRService.h"
#include "LogManager.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.hbr\n", argv[0]);
        return 2;
    }
    const std::string output = argv[1];
    const std::string temporary = output + ".tmp";
    HBRService::GetLogger()->setLogFile(output + ".log");
    if (FileHelper::isFileExists(temporary)) FileHelper::delFile(temporary);

    ResultMsg result = ConfigModelBuilder::write(temporary);
    if (result.code == 0 && std::rename(temporary.c_str(), output.c_str()) != 0) {
        FileHelper::delFile(temporary);
        result = ResultMsg(1, "cannot rename " + temporary + " to " + output);
    }
    HBRService::GetLogger()->flush();
    if (result.code != 0) {
        std::fprintf(stderr, "hbr_config_builder: %s (code %d)\n", result.msg.c_str(), result.code);
        return 1;
    }
    std::printf("hbr_config_builder: %zu record classes written to %s\n", RecordRegistry::all().size(),
                output.c_str());
    return 0;
}
