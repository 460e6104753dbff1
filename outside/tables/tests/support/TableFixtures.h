// Shared helpers of the table engine tests: a scratch folder, a child process talking
// through pipes, the journal-shaped layout and the independent DBF reader.
#pragma once

#include "tables/Tables.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>

namespace tbltest {

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
private:
    std::filesystem::path path_;
};

// A forked child running `body`; two pipes carry one-byte signals both ways. The child
// ends with _exit, never running the parent's destructors or test framework.
class Child {
public:
    using Body = std::function<void(Child&)>;
    explicit Child(Body body);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Either side: send a byte; wait for a byte (0 when the wait ran out or the pipe closed).
    void send(char c);
    char receive(std::chrono::milliseconds wait = std::chrono::seconds(10));
    // A 32-bit number each way; receiveNumber gives false when the wait ran out or the
    // other side is gone.
    void sendNumber(std::uint32_t n);
    bool receiveNumber(std::uint32_t& n, std::chrono::milliseconds wait = std::chrono::seconds(10));
    // Parent side only.
    void kill();                 // SIGKILL and reap
    int wait();                  // exit status, -1 when not a normal exit
    pid_t pid() const { return pid_; }
    int readFd() const { return in_; }

private:
    pid_t pid_ = -1;
    int in_ = -1;   // this side reads
    int out_ = -1;  // this side writes
    bool reaped_ = false;
};

// A table with one field of every type.
std::vector<tbl::FieldDef> everyTypeFields();
// About forty fields, about 400 bytes a record: the shape of the journal.
std::vector<tbl::FieldDef> journalFields();

// Runs /usr/bin/python3 with dbfread on the file; the records as a JSON text (a list of
// objects, memo texts included, dates as "YYYY-MM-DD", numbers as their text).
// What a shell command prints on its standard output.
std::string wyjscieKomendy(const std::string& cmd);

std::string readWithDbfread(const std::filesystem::path& dbf, std::string* errors = nullptr);

std::string readFileBytes(const std::filesystem::path& p);
void writeFileBytes(const std::filesystem::path& p, const std::string& bytes);

} // namespace tbltest
