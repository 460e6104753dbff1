// Trace file, error record and secret masking of the diagnostics service.
#include "Diagnostyka.h"

#include "Error.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>

namespace rt {

namespace {

struct State {
    std::mutex mutex;
    std::ofstream trace;
    bool on = false;
    std::filesystem::path errorLog;
};

State& state() {
    static State s;
    return s;
}

std::string timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[96];  // room for any int the compiler assumes
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

// A line is one line: embedded line breaks would split a record in the file.
std::string oneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    return out;
}

std::string errorLine(std::string_view step, std::string_view errorText) {
    std::string line = timestamp() + " BŁĄD";
    if (!step.empty()) line += " [" + oneLine(step) + "]";
    line += ": " + oneLine(maskAddressCredentialsInText(errorText));
    return line;
}

// The end of the user part of an address whose authority starts at `from` and which ends at
// `to`: its last '@', since a password may hold unencoded '/' and '@' (a path holding an '@'
// is masked too far rather than a password too little); npos when there is none.
std::size_t credentialsEnd(std::string_view t, std::size_t from, std::size_t to) {
    if (to <= from) return std::string_view::npos;
    const std::size_t at = t.substr(0, to).rfind('@');
    return at == std::string_view::npos || at < from ? std::string_view::npos : at;
}

// In running text the user part is the longest one that could be a user part: an '@' with a
// '/' and a space before it belongs to something after the address (an e-mail address).
bool plausibleUser(std::string_view user) {
    return user.find('/') == std::string_view::npos || user.find_first_of(" \t") == std::string_view::npos;
}

std::string maskAddresses(std::string_view text, bool whole) {
    std::string out;
    std::size_t i = 0;
    for (;;) {
        const std::size_t scheme = text.find("://", i);
        if (scheme == std::string_view::npos) break;
        const std::size_t from = scheme + 3;
        std::size_t to = text.size();
        if (!whole) to = std::min({text.find_first_of("\r\n", from), text.find("://", from), text.size()});
        std::size_t at = credentialsEnd(text, from, to);
        while (!whole && at != std::string_view::npos && !plausibleUser(text.substr(from, at - from)))
            at = credentialsEnd(text, from, at);
        out.append(text.substr(i, from - i));
        if (at != std::string_view::npos) {
            out += "***";
            i = at;
        } else {
            i = from;
        }
    }
    out.append(text.substr(i));
    return out;
}

} // namespace

std::string maskAddressCredentials(std::string_view address) { return maskAddresses(address, true); }
std::string maskAddressCredentialsInText(std::string_view text) { return maskAddresses(text, false); }

void Diagnostyka::wlacz(const std::filesystem::path& path) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream f(path, std::ios::app | std::ios::binary);
    if (!f) throw Error("Nie można otworzyć pliku diagnostyki: " + path.string());
    s.trace = std::move(f);
    s.on = true;
}

bool Diagnostyka::wlaczona() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.on;
}

void Diagnostyka::trace(std::string_view text) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.on) return;
    s.trace << timestamp() << ' ' << oneLine(maskAddressCredentialsInText(text)) << '\n';
    s.trace.flush();  // the line must survive a crash that follows it
}

void Diagnostyka::raportujBlad(std::string_view step, std::string_view errorText) {
    State& s = state();
    const std::string line = errorLine(step, errorText);
    std::lock_guard lock(s.mutex);
    if (s.on) {
        s.trace << line << '\n';
        s.trace.flush();
        if (s.trace) return;
    }
    if (!s.errorLog.empty()) {
        std::ofstream f(s.errorLog, std::ios::app | std::ios::binary);
        if (f << line << '\n') return;
    }
    std::cerr << line << std::endl;  // the last place an error can still be seen
}

void Diagnostyka::ustawPlikBledow(const std::filesystem::path& path) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.errorLog = path;
}

void Diagnostyka::zakoncz() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.trace.is_open()) s.trace.close();
    s.trace = std::ofstream();
    s.on = false;
}

Diagnostyka::Zakres::Zakres(std::string_view cls, std::string_view method)
    : name_(std::string(cls) + ":" + std::string(method)) {
    if (Diagnostyka::wlaczona()) {
        traced_ = true;
        Diagnostyka::trace("+" + name_);
    }
}

Diagnostyka::Zakres::~Zakres() {
    // Paired with the entry line even if diagnostics were switched on in between.
    if (traced_) Diagnostyka::trace("-" + name_);
}

std::string maskSecret(std::string_view) { return "***"; }

std::string maskSecrets(std::string_view text, std::initializer_list<std::string_view> secrets) {
    std::string out(text);
    for (std::string_view secret : secrets) {
        if (secret.empty()) continue;
        std::size_t at = 0;
        while ((at = out.find(secret, at)) != std::string::npos) {
            out.replace(at, secret.size(), "***");
            at += 3;
        }
    }
    return out;
}

} // namespace rt
