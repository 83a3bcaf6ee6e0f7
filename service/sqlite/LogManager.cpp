#include "LogManager.h"

#include "StringHelper.h"
#include "TimeText.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace {

// Whether one of the eight bytes of `w` is below 0x20 or is 0x7f; bytes from
// 0x80 up are not. The word-at-a-time tests "a byte below n" and "a zero
// byte", the second on `w` with its 0x7f bytes turned to zero.
bool hasControl(std::uint64_t w) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
    const std::uint64_t del = w ^ (kOnes * 0x7f);
    return ((((w - kOnes * 0x20) & ~w) | ((del - kOnes) & ~del)) & kHighs) != 0;
}

// Whether `text` holds no control character: eight bytes at a time (the
// last word overlapping the one before), short texts byte by byte.
bool plainText(std::string_view text) {
    if (text.size() < 8) {
        for (char ch : text) {
            const auto c = static_cast<unsigned char>(ch);
            if (c < 0x20 || c == 0x7f) return false;
        }
        return true;
    }
    std::uint64_t w;
    for (size_t i = 0; i + 8 <= text.size(); i += 8) {
        std::memcpy(&w, text.data() + i, 8);
        if (hasControl(w)) return false;
    }
    std::memcpy(&w, text.data() + text.size() - 8, 8);
    return !hasControl(w);
}

// Appends `text` with its control characters escaped (see setLogFile). A
// text without any, the usual case, is copied whole.
void appendEscaped(std::string& out, std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    if (plainText(text)) {
        out.append(text);
        return;
    }
    size_t plain = 0;  // start of the bytes not yet appended
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != 0x7f) continue;
        out.append(text, plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 0xf];
        }
    }
    out.append(text.substr(plain));
}

}  // namespace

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

void LogManager::appendMsgParts(std::initializer_list<std::string_view> parts) {
    if (sink_ != nullptr) {
        LogLine l;
        for (std::string_view p : parts) l.text.append(p);
        sink_->push_back(std::move(l));
    }
    if (!beginLine(LogLine::Message, 0, {})) return;
    for (std::string_view p : parts) appendEscaped(line_, p);
    endLine();
}

void LogManager::write(const LogLine& line) {
    if (sink_ != nullptr) sink_->push_back(line);
    if (!beginLine(line.kind, line.code, line.location)) return;
    appendEscaped(line_, line.text);
    endLine();
}

// One line per entry: "YYYY-MM-DD HH:MM:SS [MSG] text",
// "... [ERROR] location | text", "... [STEP code] location | text". The line
// is made in line_: its head here, its text by the caller, its end in
// endLine(). False when there is no file to write to.
bool LogManager::beginLine(LogLine::Kind kind, int code, std::string_view location) {
    if (file_ == nullptr && !openFailed_) {
        file_ = std::fopen(path_.c_str(), "ae");
        if (file_ == nullptr) {
            openFailed_ = true;
        } else {
            std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
        }
    }
    if (file_ == nullptr) return false;
    // The time stamp (StringHelper::currTimeStr(0)) changes once a second,
    // and so the buffer is written out at least once a second while lines come.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    flushLine_ = kind != LogLine::Message;
    if (now != stampSecond_) {
        stamp_ = hbr::localTimeText(now, 0);
        messageHead_ = stamp_ + " [MSG] ";
        stampSecond_ = now;
        flushLine_ = true;
    }
    std::string& out = line_;
    if (kind == LogLine::Message) {
        out.assign(messageHead_);
        return true;
    }
    out.assign(stamp_);
    switch (kind) {
        case LogLine::Message: break;
        case LogLine::Error:
            out += " [ERROR] ";
            appendEscaped(out, location);
            out += " | ";
            break;
        case LogLine::Step: {
            out += " [STEP ";
            char digits[16];
            out.append(digits, std::to_chars(digits, digits + sizeof digits, code).ptr);
            out += "] ";
            appendEscaped(out, location);
            out += " | ";
            break;
        }
    }
    return true;
}

void LogManager::endLine() {
    line_ += '\n';
    // One thread writes the logger (see the header), so stdio's lock is not needed.
    fwrite_unlocked(line_.data(), 1, line_.size(), file_);
    if (flushLine_) std::fflush(file_);
}
