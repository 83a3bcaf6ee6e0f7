// Process-wide logger of the service library.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

struct LogLine {
    enum Kind { Message = 0, Error = 1, Step = 2 };
    Kind kind = Message;
    int code = 0;           // Step lines only
    std::string location;   // Error and Step lines
    std::string text;
};

class LogManager {
public:
    LogManager();
    ~LogManager();
    // Not copied: a copy would close the same log file again.
    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

    void appendMsg(std::string text);
    void appendError(std::string location, std::string text);
    // Step line: written after a service call with that call's code, 0 included.
    void appendError(int code, std::string location, std::string text);

    // Log file path; default "./HBRService.log" in the working directory.
    // The file is opened lazily and written through a buffer (no sync per line).
    void setLogFile(std::string path);
    std::string getLogFile() const;
    void flush();

    // Tests: every line is also appended here while set (null to stop).
    void setMemorySink(std::vector<LogLine>* sink);

private:
    void write(const LogLine& line);

    std::string path_;
    std::FILE* file_ = nullptr;
    bool openFailed_ = false;
    std::vector<LogLine>* sink_ = nullptr;
    std::time_t stampSecond_ = -1;  // the second that stamp_ shows
    std::string stamp_;
    std::string line_;              // reused for every line written
};
