// Shared helpers of the table engine tests.
#include "TableFixtures.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace tbltest {

ScratchDir::ScratchDir()
{
    std::string templ = (std::filesystem::temp_directory_path() / "tables-test-XXXXXX").string();
    if (!::mkdtemp(templ.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = templ;
}

ScratchDir::~ScratchDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

Child::Child(Body body)
{
    int down[2], up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0)
        throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        ::close(down[1]);
        ::close(up[0]);
        in_ = down[0];
        out_ = up[1];
        int status = 0;
        try {
            body(*this);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "child failed: %s\n", e.what());
            status = 3;
        }
        ::_exit(status);
    }
    ::close(down[0]);
    ::close(up[1]);
    in_ = up[0];
    out_ = down[1];
}

Child::~Child()
{
    if (pid_ > 0 && !reaped_)
        kill();
    if (in_ >= 0)
        ::close(in_);
    if (out_ >= 0)
        ::close(out_);
}

void Child::send(char c)
{
    while (::write(out_, &c, 1) < 0 && errno == EINTR) {
    }
}

char Child::receive(std::chrono::milliseconds wait)
{
    pollfd p{in_, POLLIN, 0};
    int r;
    while ((r = ::poll(&p, 1, static_cast<int>(wait.count()))) < 0 && errno == EINTR) {
    }
    if (r <= 0)
        return 0;
    char c = 0;
    ssize_t n;
    while ((n = ::read(in_, &c, 1)) < 0 && errno == EINTR) {
    }
    return n == 1 ? c : 0;
}

void Child::sendNumber(std::uint32_t n)
{
    const char* p = reinterpret_cast<const char*>(&n);
    std::size_t left = sizeof n;
    while (left > 0) {
        ssize_t w = ::write(out_, p, left);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return;
        p += w;
        left -= static_cast<std::size_t>(w);
    }
}

bool Child::receiveNumber(std::uint32_t& n, std::chrono::milliseconds wait)
{
    char* p = reinterpret_cast<char*>(&n);
    std::size_t got = 0;
    while (got < sizeof n) {
        pollfd pf{in_, POLLIN, 0};
        int r = ::poll(&pf, 1, static_cast<int>(wait.count()));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        ssize_t k = ::read(in_, p + got, sizeof n - got);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        got += static_cast<std::size_t>(k);
    }
    return true;
}

void Child::kill()
{
    if (pid_ <= 0 || reaped_)
        return;
    ::kill(pid_, SIGKILL);
    int st = 0;
    while (::waitpid(pid_, &st, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
}

int Child::wait()
{
    int st = 0;
    while (::waitpid(pid_, &st, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

std::vector<tbl::FieldDef> everyTypeFields()
{
    using tbl::FieldType;
    return {
        {"NAZWA", FieldType::Character, 40, 0},
        {"KWOTA", FieldType::Numeric, 12, 2},
        {"ILOSC", FieldType::Numeric, 5, 0},
        {"DATA", FieldType::Date, 8, 0},
        {"ZNACZNIK", FieldType::Logical, 1, 0},
        {"OPIS", FieldType::Memo, 10, 0},
    };
}

std::vector<tbl::FieldDef> journalFields()
{
    using tbl::FieldType;
    std::vector<tbl::FieldDef> f = {
        {"ID", FieldType::Numeric, 10, 0},          {"ROK", FieldType::Numeric, 4, 0},
        {"DATA", FieldType::Date, 8, 0},            {"DATA_DOK", FieldType::Date, 8, 0},
        {"NUMER_DOK", FieldType::Character, 30, 0}, {"NAZWA_SKR", FieldType::Character, 20, 0},
        {"NAZWA", FieldType::Character, 40, 0},     {"ADRES", FieldType::Character, 40, 0},
        {"NIP", FieldType::Character, 15, 0},       {"OPIS", FieldType::Character, 30, 0},
        {"ZAKSIEG", FieldType::Logical, 1, 0},      {"WALUTA", FieldType::Character, 3, 0},
    };
    for (int i = 1; i <= 16; ++i)
        f.push_back({"K_" + std::to_string(i), FieldType::Numeric, 10, 2});
    for (int i = 1; i <= 12; ++i)
        f.push_back({"X_" + std::to_string(i), FieldType::Character, 3, 0});
    return f;
}

std::string readWithDbfread(const std::filesystem::path& dbf, std::string* errors)
{
    static const char* script = R"PY(
import sys, json, datetime, decimal
from dbfread import DBF
t = DBF(sys.argv[1], load=True, char_decode_errors='strict')
out = []
for r in t.records:
    row = {}
    for k, v in r.items():
        if isinstance(v, (datetime.date,)):
            v = v.isoformat()
        elif isinstance(v, float):
            v = repr(v)
        row[k] = v
    out.append(row)
print(json.dumps({"encoding": t.encoding, "fields": [[f.name, f.type, f.length, f.decimal_count] for f in t.fields], "records": out}, ensure_ascii=False))
)PY";
    const std::filesystem::path scriptPath = dbf.parent_path() / "read_dbf.py";
    writeFileBytes(scriptPath, script);
    const std::filesystem::path errPath = dbf.parent_path() / "read_dbf.err";
    const std::string cmd = "/usr/bin/python3 '" + scriptPath.string() + "' '" + dbf.string() +
                            "' 2>'" + errPath.string() + "'";
    std::string out = wyjscieKomendy(cmd);
    if (errors)
        *errors = readFileBytes(errPath);
    return out;
}

std::string wyjscieKomendy(const std::string& cmd)
{
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

std::string readFileBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFileBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace tbltest
