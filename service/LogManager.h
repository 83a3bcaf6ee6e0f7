// Process-wide logger of the service library.
#pragma once

#include "Export.h"

#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct LogLine {
    enum Kind { Message = 0, Error = 1, Step = 2 };
    Kind kind = Message;
    int code = 0;           // Step lines only
    std::string location;   // Error and Step lines
    std::string text;
};

class HBR_API LogManager {
public:
    LogManager();
    // Closes the file, which writes out what the buffer holds.
    ~LogManager();
    // Not copied: a copy would close the same log file again.
    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

    void appendMsg(std::string text);
    // The message line of the pieces joined, written straight into the line
    // (no text made of them first): appendMsgParts({"RUN:", table, "::save()"}).
    void appendMsgParts(std::initializer_list<std::string_view> parts);
    // appendMsgParts for pieces that are the library's own texts (constants,
    // table names of record classes, numbers), which hold no control
    // characters: written as they are, without the escape scan.
    void appendOwnMsgParts(std::initializer_list<std::string_view> parts);
    void appendError(std::string location, std::string text);
    // Step line: written after a service call with that call's code, 0 included.
    void appendError(int code, std::string location, std::string text);

    // Log file path; default "./HBRService.log" in the working directory.
    // The file is opened lazily and written through a 64 KiB buffer of the
    // logger's own, in which lines are made (no sync to disk). The buffer
    // goes to the file when full, with every line of appendError (both
    // forms), with the first line written in each new second of the clock,
    // on flush() and when the file is closed (setLogFile, the destructor; the
    // process's logger is never destroyed and writes its buffer out when the
    // process exits). A process that is killed loses at most
    // the lines of the last second in which it wrote any, and none up to its
    // last appendError line. There is no timer (the library starts no
    // threads): lines written just before the process falls silent stay in
    // the buffer until the next line, flush() or the exit.
    //
    // In the file, the location and the text of a line have their control
    // characters escaped, so that no text can end a line or forge one:
    // newline "\n", carriage return "\r", tab "\t", every other byte below
    // 0x20 and 0x7f "\xNN" (two lowercase hex digits). Other bytes, UTF-8
    // ones included, and the backslash itself are written as they are.
    // A path that names a SQLite database file is never opened as the log:
    // its lines are dropped, as for a path that cannot be opened.
    void setLogFile(std::string path);
    std::string getLogFile() const;
    void flush();

    // Tests: every line is also appended here while set (null to stop), with
    // its location and text as given (not escaped).
    void setMemorySink(std::vector<LogLine>* sink);

private:
    void write(const LogLine& line);
    bool beginLine(LogLine::Kind kind, int code, std::string_view location);
    void endLine();
    void writeParts(std::initializer_list<std::string_view> parts, bool escape);
    void put(std::string_view bytes);
    void putEscaped(std::string_view text);
    void writeOut();  // the buffer to the file

    static constexpr size_t kBufferBytes = 1 << 16;

    std::string path_;
    std::FILE* file_ = nullptr;
    bool openFailed_ = false;
    std::vector<LogLine>* sink_ = nullptr;
    std::time_t stampSecond_ = -1;  // the second that stamp_ shows
    std::string stamp_;
    std::string messageHead_;       // stamp_ + " [MSG] "
    std::unique_ptr<char[]> buffer_;  // lines not yet written to the file
    size_t used_ = 0;
    bool flushLine_ = false;  // the line being made goes to the file at once
};
