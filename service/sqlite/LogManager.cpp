#include "LogManager.h"

#include "FileState.h"

#include "StringHelper.h"
#include "TimeText.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>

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

// Whether it is surely still second `second` of the system clock, from the
// coarse clock alone (a few nanoseconds against some thirty for the exact
// one). The coarse clock is the exact one as of the last timer tick, so it
// lags by at most a tick: a reading of `second` that is not in the second's
// last 50 ms is that second on the exact clock too. Anything else is
// answered false, and the caller reads the exact clock.
bool surelyInSecond(std::time_t second) {
#ifdef CLOCK_REALTIME_COARSE
    timespec now;
    if (clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0) return false;
    constexpr long kLagMarginNs = 50L * 1000 * 1000;
    return now.tv_sec == second && now.tv_nsec < 1000L * 1000 * 1000 - kLagMarginNs;
#else
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) == second;
#endif
}

}  // namespace

LogManager::LogManager() : path_("./HBRService.log") {}

LogManager::~LogManager() {
    if (file_ != nullptr) {
        writeOut();
        std::fclose(file_);
    }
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
    if (file_ != nullptr) {
        writeOut();
        std::fclose(file_);
    }
    file_ = nullptr;
    openFailed_ = false;
    path_ = std::move(path);
}

std::string LogManager::getLogFile() const { return path_; }

void LogManager::flush() {
    if (file_ == nullptr) return;
    writeOut();
    std::fflush(file_);
}

void LogManager::setMemorySink(std::vector<LogLine>* sink) { sink_ = sink; }

void LogManager::appendMsgParts(std::initializer_list<std::string_view> parts) { writeParts(parts, true); }

void LogManager::appendOwnMsgParts(std::initializer_list<std::string_view> parts) { writeParts(parts, false); }

void LogManager::writeParts(std::initializer_list<std::string_view> parts, bool escape) {
    if (sink_ != nullptr) {
        LogLine l;
        for (std::string_view p : parts) l.text.append(p);
        sink_->push_back(std::move(l));
    }
    if (!escape && file_ != nullptr && surelyInSecond(stampSecond_)) {
        // The library's own texts, as they are, in the second of the last
        // line: the whole line is copied into the buffer in one go where it
        // fits (what beginLine, the parts and endLine would put there).
        size_t bytes = messageHead_.size() + 1;
        for (std::string_view p : parts) bytes += p.size();
        if (bytes <= kBufferBytes - used_) {
            char* out = buffer_.get() + used_;
            std::memcpy(out, messageHead_.data(), messageHead_.size());
            out += messageHead_.size();
            for (std::string_view p : parts) {
                std::memcpy(out, p.data(), p.size());
                out += p.size();
            }
            *out++ = '\n';
            used_ = static_cast<size_t>(out - buffer_.get());
            return;  // a message line in the same second: no write out
        }
    }
    if (!beginLine(LogLine::Message, 0, {})) return;
    for (std::string_view p : parts) {
        if (escape)
            putEscaped(p);
        else
            put(p);
    }
    endLine();
}

void LogManager::write(const LogLine& line) {
    if (sink_ != nullptr) sink_->push_back(line);
    if (!beginLine(line.kind, line.code, line.location)) return;
    putEscaped(line.text);
    endLine();
}

// Lines are made in the buffer itself and go to the file in large writes
// (see writeOut); the file has no buffer of its own.
void LogManager::put(std::string_view bytes) {
    if (bytes.size() > kBufferBytes - used_) {
        writeOut();
        if (bytes.size() > kBufferBytes) {  // a line longer than the buffer: straight out
            std::fwrite(bytes.data(), 1, bytes.size(), file_);
            return;
        }
    }
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

void LogManager::writeOut() {
    if (used_ > 0 && file_ != nullptr) std::fwrite(buffer_.get(), 1, used_, file_);
    used_ = 0;
}

// `text` with its control characters escaped (see setLogFile). A text without
// any, the usual case, is copied whole.
void LogManager::putEscaped(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    if (plainText(text)) {
        put(text);
        return;
    }
    size_t plain = 0;  // start of the bytes not yet put
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != 0x7f) continue;
        put(text.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
            case '\n': put("\\n"); break;
            case '\r': put("\\r"); break;
            case '\t': put("\\t"); break;
            default: {
                const char hex[4] = {'\\', 'x', kHex[c >> 4], kHex[c & 0xf]};
                put(std::string_view(hex, 4));
            }
        }
    }
    put(text.substr(plain));
}

// One line per entry: "YYYY-MM-DD HH:MM:SS [MSG] text",
// "... [ERROR] location | text", "... [STEP code] location | text": its head
// here, its text by the caller, its end in endLine(). False when there is no
// file to write to.
bool LogManager::beginLine(LogLine::Kind kind, int code, std::string_view location) {
    if (file_ == nullptr && !openFailed_) {
        // Never a database file: lines appended would damage it, and closing
        // the log's descriptor would drop the locks this process holds on it.
        if (!hbr::isDatabaseFile(path_)) file_ = std::fopen(path_.c_str(), "ae");
        if (file_ == nullptr) {
            openFailed_ = true;
        } else {
            std::setvbuf(file_, nullptr, _IONBF, 0);
            if (!buffer_) buffer_.reset(new char[kBufferBytes]);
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
    if (kind == LogLine::Message) {
        put(messageHead_);
        return true;
    }
    put(stamp_);
    if (kind == LogLine::Error) {
        put(" [ERROR] ");
    } else {
        put(" [STEP ");
        char digits[16];
        put(std::string_view(digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, code).ptr - digits)));
        put("] ");
    }
    putEscaped(location);
    put(" | ");
    return true;
}

void LogManager::endLine() {
    put("\n");
    if (flushLine_) writeOut();
}
