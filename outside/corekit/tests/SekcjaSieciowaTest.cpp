// The named network section between two processes on one data root: held by one at a
// time, free again after the holder leaves or is killed; a refusal is reported; nested
// entries of one process and sections of other names or roots do not exclude each other.
#include "corekit/SekcjaSieciowa.h"

#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using corekit::SekcjaSieciowa;
using namespace std::chrono_literals;

namespace {

const std::string Ksiegowanie = "Księgowanie dokumentów";

// A forked process that runs `cialo` and talks through one-byte signals.
class Proces {
public:
    template <class F>
    explicit Proces(F cialo)
    {
        int dol[2], gora[2];
        if (::pipe(dol) != 0 || ::pipe(gora) != 0)
            throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ < 0)
            throw std::runtime_error("fork");
        if (pid_ == 0) {
            ::close(dol[1]);
            ::close(gora[0]);
            we_ = dol[0];
            wy_ = gora[1];
            int kod = 0;
            try {
                kod = cialo(*this);
            } catch (...) {
                kod = 3;
            }
            ::_exit(kod);
        }
        ::close(dol[0]);
        ::close(gora[1]);
        we_ = gora[0];
        wy_ = dol[1];
    }
    ~Proces()
    {
        if (pid_ > 0 && !zebrany_)
            zabij();
        ::close(we_);
        ::close(wy_);
    }
    void wyslij(char c)
    {
        while (::write(wy_, &c, 1) < 0 && errno == EINTR) {
        }
    }
    char odbierz(std::chrono::milliseconds czekaj = 10s)
    {
        pollfd p{we_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(czekaj.count())) <= 0)
            return 0;
        char c = 0;
        return ::read(we_, &c, 1) == 1 ? c : 0;
    }
    void zabij()
    {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        zebrany_ = true;
    }
    int czekaj()
    {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        zebrany_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int we_ = -1, wy_ = -1;
    bool zebrany_ = false;
};

class SekcjaSieciowaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string wzor = (std::filesystem::temp_directory_path() / "sekcja-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(wzor.data()));
        korzen = wzor;
        tbl::Dictionary::instance().setDataRoot(korzen);
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
    }
    void TearDown() override
    {
        rt::setMessageFace(nullptr);
        tbl::Dictionary::instance().setDataRoot(".");
        std::error_code ec;
        std::filesystem::remove_all(korzen, ec);
    }
    // Another process holding the section until told 'k' (or killed); 'w' once it holds it.
    static int trzymaj(Proces& p, const std::string& nazwa)
    {
        if (!SekcjaSieciowa::wejdz(nazwa, 0ms)) {
            p.wyslij('n');
            return 1;
        }
        p.wyslij('w');
        if (p.odbierz(30s) != 'k')
            return 2;
        SekcjaSieciowa::opusc(nazwa);
        p.wyslij('o');
        return 0;
    }

    std::filesystem::path korzen;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

TEST_F(SekcjaSieciowaTest, DrugiProcesWchodziDopieroPoOpuszczeniu)
{
    Proces inny([](Proces& p) { return trzymaj(p, Ksiegowanie); });
    ASSERT_EQ(inny.odbierz(), 'w');

    EXPECT_FALSE(SekcjaSieciowa::wejdz(Ksiegowanie, 100ms));
    EXPECT_FALSE(SekcjaSieciowa::trzymana(Ksiegowanie));
    // The refusal is reported, naming the operation.
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
    EXPECT_EQ(komunikaty->recorded()[0].text, SekcjaSieciowa::komunikatZajetej(Ksiegowanie));
    EXPECT_NE(komunikaty->recorded()[0].text.find(Ksiegowanie), std::string::npos);

    // Another section name is free meanwhile.
    EXPECT_TRUE(SekcjaSieciowa::wejdz("Odksięgowanie próbne", 0ms));
    SekcjaSieciowa::opusc("Odksięgowanie próbne");

    inny.wyslij('k');
    ASSERT_EQ(inny.odbierz(), 'o');
    EXPECT_TRUE(SekcjaSieciowa::wejdz(Ksiegowanie, 0ms));
    EXPECT_TRUE(SekcjaSieciowa::trzymana(Ksiegowanie));
    EXPECT_EQ(inny.czekaj(), 0);

    // Now we hold it: the other process is refused in its turn.
    Proces trzeci([](Proces& p) { return trzymaj(p, Ksiegowanie); });
    EXPECT_EQ(trzeci.odbierz(), 'n');
    EXPECT_EQ(trzeci.czekaj(), 1);
    SekcjaSieciowa::opusc(Ksiegowanie);
    EXPECT_FALSE(SekcjaSieciowa::trzymana(Ksiegowanie));
}

TEST_F(SekcjaSieciowaTest, ZabityWlascicielZwalniaSekcje)
{
    Proces inny([](Proces& p) { return trzymaj(p, Ksiegowanie); });
    ASSERT_EQ(inny.odbierz(), 'w');
    EXPECT_FALSE(SekcjaSieciowa::wejdz(Ksiegowanie, 50ms));
    inny.zabij();
    EXPECT_TRUE(SekcjaSieciowa::wejdz(Ksiegowanie, 0ms));
    SekcjaSieciowa::opusc(Ksiegowanie);
}

TEST_F(SekcjaSieciowaTest, WejscieCzekaNaOpuszczenieWCzasieOczekiwania)
{
    Proces inny([](Proces& p) { return trzymaj(p, Ksiegowanie); });
    ASSERT_EQ(inny.odbierz(), 'w');
    inny.wyslij('k');
    // The holder leaves while we wait: we get in without a message.
    EXPECT_TRUE(SekcjaSieciowa::wejdz(Ksiegowanie, 5s));
    EXPECT_TRUE(komunikaty->recorded().empty());
    SekcjaSieciowa::opusc(Ksiegowanie);
    EXPECT_EQ(inny.czekaj(), 0);
}

TEST_F(SekcjaSieciowaTest, ZagniezdzoneWejscieZwalniaDopieroOstatnie)
{
    ASSERT_TRUE(SekcjaSieciowa::wejdz(Ksiegowanie, 0ms));
    ASSERT_TRUE(SekcjaSieciowa::wejdz(Ksiegowanie, 0ms));
    SekcjaSieciowa::opusc(Ksiegowanie);
    {
        Proces inny([](Proces& p) { return trzymaj(p, Ksiegowanie); });
        EXPECT_EQ(inny.odbierz(), 'n');
        EXPECT_EQ(inny.czekaj(), 1);
    }
    SekcjaSieciowa::opusc(Ksiegowanie);
    // Leaving once more than entering changes nothing.
    SekcjaSieciowa::opusc(Ksiegowanie);
    Proces inny([](Proces& p) { return trzymaj(p, Ksiegowanie); });
    EXPECT_EQ(inny.odbierz(), 'w');
    inny.wyslij('k');
    EXPECT_EQ(inny.odbierz(), 'o');
    EXPECT_EQ(inny.czekaj(), 0);
}

TEST_F(SekcjaSieciowaTest, InnyKatalogDanychToInnaSekcja)
{
    Proces inny([](Proces& p) { return trzymaj(p, Ksiegowanie); });
    ASSERT_EQ(inny.odbierz(), 'w');
    const std::filesystem::path drugi = korzen / "druga-firma";
    std::filesystem::create_directories(drugi);
    tbl::Dictionary::instance().setDataRoot(drugi);
    EXPECT_TRUE(SekcjaSieciowa::wejdz(Ksiegowanie, 0ms));
    SekcjaSieciowa::opusc(Ksiegowanie);
    tbl::Dictionary::instance().setDataRoot(korzen);
    EXPECT_FALSE(SekcjaSieciowa::wejdz(Ksiegowanie, 0ms));
    inny.wyslij('k');
    EXPECT_EQ(inny.czekaj(), 0);
}

TEST_F(SekcjaSieciowaTest, NiedostepnyKatalogJestZgloszony)
{
    tbl::Dictionary::instance().setDataRoot(korzen / "nie-ma-takiego");
    EXPECT_FALSE(SekcjaSieciowa::wejdz(Ksiegowanie, 0ms));
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_NE(komunikaty->recorded()[0].text.find("Nie można utworzyć pliku blokady"), std::string::npos);
}

TEST_F(SekcjaSieciowaTest, WywolaniePoNazwie)
{
    auto klasa = rt::NameRegistry::instance().classObject("SekcjaSieciowa");
    ASSERT_TRUE(klasa);
    const rt::Value nazwa[] = {rt::Value(Ksiegowanie)};
    EXPECT_TRUE(klasa->send("wejdz", nazwa).asLogical());
    EXPECT_TRUE(SekcjaSieciowa::trzymana(Ksiegowanie));
    klasa->send("opusc", nazwa);
    EXPECT_FALSE(SekcjaSieciowa::trzymana(Ksiegowanie));
}

} // namespace
