#include "LogManager.h"

#include "StringHelper.h"

LogManager::LogManager() : path_("./HBRService.log") {}

LogManager::~LogManager() {
    if (file_ != nullptr) std::fclose(file_);
}

void LogManager::appendMsg(std::string text) {
    LogLine l;
    l.kind = LogLine::Message;
    l.text = std::move(text);
    write(l);
}

void LogManager::appendError(std::string location, std::string text) {
    LogLine l;
    l.kind = LogLine::Error;
    l.location = std::move(location);
    l.text = std::move(text);
    write(l);
}

void LogManager::appendError(int code, std::string location, std::string text) {
    LogLine l;
    l.kind = LogLine::Step;
    l.code = code;
    l.location = std::move(location);
    l.text = std::move(text);
    write(l);
}

void LogManager::setLogFile(std::string path) {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    openFailed_ = false;
    path_ = std::move(path);
}

std::string LogManager::getLogFile() const { return path_; }

void LogManager::flush() {
    if (file_ != nullptr) std::fflush(file_);
}

void LogManager::setMemorySink(std::vector<LogLine>* sink) { sink_ = sink; }

// One line per entry: "YYYY-MM-DD HH:MM:SS [MSG] text",
// "... [ERROR] location | text", "... [STEP code] location | text".
void LogManager::write(const LogLine& line) {
    if (sink_ != nullptr) sink_->push_back(line);
    if (file_ == nullptr && !openFailed_) {
        file_ = std::fopen(path_.c_str(), "ae");
        if (file_ == nullptr) {
            openFailed_ = true;
        } else {
            std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
        }
    }
    if (file_ == nullptr) return;
    std::string out = StringHelper::currTimeStr(0);
    switch (line.kind) {
        case LogLine::Message: out += " [MSG] "; break;
        case LogLine::Error: out += " [ERROR] " + line.location + " | "; break;
        case LogLine::Step:
            out += " [STEP " + StringHelper::int2String(line.code) + "] " + line.location + " | ";
            break;
    }
    out += line.text;
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), file_);
}
