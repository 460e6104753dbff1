// The book document record: one layout for the three tables, every column kept through the
// file and through posting's copy, DBF limits, the orders the document lists rely on.
#include "ksiegi/entry/ZapisKsiegowy.h"

#include "runtime/CodePage.h"
#include "tables/Tables.h"
#include "tables/Xql.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <stdexcept>

using ksiegi::ZapisKsiegowy;
using tbl::FieldDef;
using tbl::FieldType;

namespace {

class ZapisKsiegowyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string templ = (std::filesystem::temp_directory_path() / "zapis-XXXXXX").string();
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        root_ = templ;
        tbl::Dictionary::instance().setDataRoot(root_);
        tbl::Dictionary::instance().setYear(2025);
    }
    void TearDown() override
    {
        tbl::WorkAreas::instance().closeAll();
        tbl::Dictionary::instance().setDataRoot(".");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    tbl::WorkArea& otworz(std::string_view nazwa)
    {
        const int n = tbl::OTWORZZBIOR(nazwa);
        if (n <= 0)
            throw std::runtime_error("nie otwarto " + std::string(nazwa));
        return *tbl::WorkAreas::instance().find(n);
    }

    std::filesystem::path root_;
};

// The first `width` characters (code points) of a UTF-8 text.
std::string utnij(const std::string& s, int width)
{
    std::string out;
    int n = 0;
    for (char c : s) {
        const bool kontynuacja = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!kontynuacja && ++n > width)
            break;
        out += c;
    }
    return out;
}

// A value that fills the column as far as it goes and differs from column to column:
// texts with Polish letters up to the full width, numbers with every decimal place set
// (negative where a sign fits, as in a counter-document), memo texts past 254 bytes with
// line breaks.
rt::Value przyklad(const FieldDef& f, int i)
{
    switch (f.type) {
    case FieldType::Character:
        return utnij(f.name + "-Zażółć-gęślą-jaźń-" + std::to_string(i) + std::string(300, 'x'), f.width);
    case FieldType::Numeric: {
        const int calkowite = f.width - (f.decimals ? f.decimals + 1 : 0);
        rt::Int128 gora = 1;
        for (int k = 0; k < std::min(calkowite - 1, 9); ++k)
            gora *= 10;
        rt::Int128 m = (static_cast<rt::Int128>(i) * 7919) % (gora > 1 ? gora - 1 : 9) + 1;
        for (int k = 0; k < f.decimals; ++k)
            m = m * 10 + (k + i) % 9 + 1;
        if (calkowite >= 3 && i % 2)
            m = -m;
        return rt::Decimal::fromRaw(m, f.decimals);
    }
    case FieldType::Date:
        return rt::Date(2025, 1 + i % 12, 1 + i % 28);
    case FieldType::Logical:
        return true;
    case FieldType::Memo:
        return "Notatka " + f.name + "\r\ndruga linia: żółć\r\n" + std::string(400, 'm') + " koniec";
    }
    return {};
}

int indeks(std::string_view nazwa)
{
    const std::vector<FieldDef> p = ZapisKsiegowy::pola();
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].name == nazwa)
            return static_cast<int>(i);
    throw std::runtime_error("brak kolumny " + std::string(nazwa));
}

void wypelnij(tbl::WorkArea& a)
{
    for (std::size_t i = 0; i < a.fields().size(); ++i)
        a.put(static_cast<int>(i), przyklad(a.fields()[i], static_cast<int>(i)));
}

// Every column of the current record against the sample values; names the columns that
// differ.
void sprawdzWszystkie(const tbl::WorkArea& a)
{
    for (std::size_t i = 0; i < a.fields().size(); ++i) {
        const FieldDef& f = a.fields()[i];
        const rt::Value oczekiwana = przyklad(ZapisKsiegowy::pola()[i], static_cast<int>(i));
        EXPECT_EQ(a.get(static_cast<int>(i)), oczekiwana)
            << f.name << ": " << a.get(static_cast<int>(i)).toDisplay() << " zamiast "
            << oczekiwana.toDisplay();
    }
}

} // namespace

TEST_F(ZapisKsiegowyTest, TrzyTabeleOtwierajaSieZJednegoUkladu)
{
    const auto& slownik = tbl::Dictionary::instance();
    for (std::string_view nazwa : {ZapisKsiegowy::WPISY, ZapisKsiegowy::DZIENNIK, ZapisKsiegowy::WPISYT}) {
        SCOPED_TRACE(std::string(nazwa));
        const tbl::TableDef* def = slownik.find(nazwa);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->fields, ZapisKsiegowy::pola());
        ASSERT_EQ(def->indexes.size(), ZapisKsiegowy::indeksy().size());
        // The file as written carries the declared layout, widths and decimals included.
        tbl::WorkArea& a = otworz(nazwa);
        EXPECT_EQ(a.fields(), ZapisKsiegowy::pola());
        EXPECT_EQ(a.recCount(), 0u);
    }
    EXPECT_TRUE(std::filesystem::exists(root_ / "2025" / "WPISY.dbf"));
    EXPECT_TRUE(std::filesystem::exists(root_ / "2025" / "DZIENNIK.dbf"));
    EXPECT_FALSE(std::filesystem::exists(root_ / "2025" / "WPISYT.dbf"));
    EXPECT_EQ(slownik.find(ZapisKsiegowy::WPISYT)->folder, tbl::Folder::Temporary);
    EXPECT_THROW(ZapisKsiegowy::definicja("KONTA"), std::invalid_argument);
}

TEST_F(ZapisKsiegowyTest, KazdyRokMaWlasneWpisy)
{
    {
        tbl::WorkArea& a = otworz(ZapisKsiegowy::WPISY);
        ASSERT_TRUE(a.append());
        a.put("NUMER_DOK", "FV 1/2025");
        a.flush();
    }
    tbl::WorkAreas::instance().closeAll();
    tbl::Dictionary::instance().setYear(2026);
    EXPECT_EQ(otworz(ZapisKsiegowy::WPISY).recCount(), 0u);
    EXPECT_TRUE(std::filesystem::exists(root_ / "2026" / "WPISY.dbf"));
    tbl::WorkAreas::instance().closeAll();
    tbl::Dictionary::instance().setYear(2025);
    tbl::WorkArea& a = otworz(ZapisKsiegowy::WPISY);
    ASSERT_EQ(a.recCount(), 1u);
    EXPECT_EQ(a.getC("NUMER_DOK"), "FV 1/2025");
}

TEST_F(ZapisKsiegowyTest, RekordZachowujeKazdaKolumnePoZamknieciu)
{
    {
        tbl::WorkArea& a = otworz(ZapisKsiegowy::WPISY);
        ASSERT_TRUE(a.append());
        wypelnij(a);
        a.flush();
        tbl::ZAMKNIJZBIOR(a.number());
    }
    tbl::WorkArea& a = otworz(ZapisKsiegowy::WPISY);
    ASSERT_EQ(a.recCount(), 1u);
    sprawdzWszystkie(a);
    // The extremes a counter-document and a long document number need.
    ASSERT_TRUE(a.recLock());
    a.put("BRUTTO", *rt::Decimal::parse("-9999999999.99"));
    a.put("WARTOSC_R", *rt::Decimal::parse("99999999999.99"));
    a.put("NUMER_DOK", std::string(45, '9'));
    a.flush();
    tbl::WorkAreas::instance().closeAll();
    tbl::WorkArea& b = otworz(ZapisKsiegowy::WPISY);
    EXPECT_EQ(b.getN("BRUTTO"), *rt::Decimal::parse("-9999999999.99"));
    EXPECT_EQ(b.getN("WARTOSC_R"), *rt::Decimal::parse("99999999999.99"));
    EXPECT_EQ(b.getC("NUMER_DOK"), std::string(45, '9'));
    ASSERT_TRUE(b.recLock());
    EXPECT_THROW(b.put("BRUTTO", *rt::Decimal::parse("-99999999999.99")), tbl::TableError);
}

TEST_F(ZapisKsiegowyTest, KsiegowanieIOdksiegowanieKopiujaWszystkiePola)
{
    tbl::WorkArea& wpisy = otworz(ZapisKsiegowy::WPISY);
    ASSERT_TRUE(wpisy.append());
    wypelnij(wpisy);
    wpisy.flush();
    const int nWpisy = wpisy.number();

    // Posting: copy into the journal, then delete the entry.
    tbl::WorkArea& dziennik = otworz(ZapisKsiegowy::DZIENNIK);
    ASSERT_TRUE(tbl::COPYRECORDFAST(nWpisy));
    dziennik.flush();
    tbl::WorkAreas::instance().select(nWpisy);
    tbl::USUNREKORD();
    wpisy.flush();
    tbl::WorkAreas::instance().closeAll();

    tbl::WorkArea& d = otworz(ZapisKsiegowy::DZIENNIK);
    ASSERT_EQ(d.recCount(), 1u);
    {
        SCOPED_TRACE("DZIENNIK po zaksięgowaniu");
        sprawdzWszystkie(d);
    }
    const int nDziennik = d.number();

    // Unposting: the same way back into the entered documents.
    tbl::WorkArea& w = otworz(ZapisKsiegowy::WPISY);
    w.goTop();
    EXPECT_TRUE(w.eof()) << "usunięty wpis nadal widoczny";
    ASSERT_TRUE(tbl::COPYRECORDFAST(nDziennik));
    w.flush();
    tbl::WorkAreas::instance().closeAll();
    tbl::WorkArea& w2 = otworz(ZapisKsiegowy::WPISY);
    w2.goTop();
    ASSERT_FALSE(w2.eof());
    SCOPED_TRACE("WPISY po odksięgowaniu");
    sprawdzWszystkie(w2);
}

TEST_F(ZapisKsiegowyTest, KolumnyMieszczaSieWGranicachDbf)
{
    const std::vector<FieldDef> pola = ZapisKsiegowy::pola();
    std::set<std::string> nazwy;
    std::size_t dlugosc = 1;
    for (const FieldDef& f : pola) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(nazwy.insert(f.name).second) << "nazwa powtórzona";
        EXPECT_GE(f.name.size(), 1u);
        EXPECT_LE(f.name.size(), 10u);
        EXPECT_EQ(f.name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"), std::string::npos);
        switch (f.type) {
        case FieldType::Character:
            EXPECT_GE(f.width, 1);
            EXPECT_LE(f.width, 254);
            break;
        case FieldType::Numeric:
            // 20 digits is the most that dBase readers take for N.
            EXPECT_LE(f.width, 20);
            EXPECT_TRUE(f.decimals == 0 || f.decimals <= f.width - 2);
            break;
        case FieldType::Date: EXPECT_EQ(f.width, 8); break;
        case FieldType::Logical: EXPECT_EQ(f.width, 1); break;
        case FieldType::Memo: EXPECT_EQ(f.width, 10); break;
        }
        dlugosc += static_cast<std::size_t>(f.width);
    }
    EXPECT_LE(pola.size(), 255u);
    EXPECT_LE(dlugosc, 4000u) << "rekord dłuższy niż przyjmują czytniki dBase";

    // Money, the per-rate amounts and the book columns all hold two decimals.
    std::vector<std::string> kwoty{"BRUTTO", "NETTO0", "NETTOZWOL", "NETTO_NP", "BEZODL",
                                   "VAT_BEZODL", "VAT_NIEODL", "WARTOSC_R", "WARTOSC_Z", "ZDROW"};
    for (const std::string& k : ZapisKsiegowy::kodyStawek()) {
        kwoty.push_back("NETTO" + k);
        kwoty.push_back("VAT" + k);
    }
    kwoty.insert(kwoty.end(), ZapisKsiegowy::kolumnyKsiegi().begin(), ZapisKsiegowy::kolumnyKsiegi().end());
    for (const std::string& k : kwoty) {
        auto it = std::find_if(pola.begin(), pola.end(), [&](const FieldDef& f) { return f.name == k; });
        ASSERT_NE(it, pola.end()) << k;
        EXPECT_EQ(it->type, FieldType::Numeric) << k;
        EXPECT_EQ(it->decimals, 2) << k;
    }
    for (const std::string& k : ZapisKsiegowy::oznaczeniaSpecjalneVat()) {
        auto it = std::find_if(pola.begin(), pola.end(), [&](const FieldDef& f) { return f.name == k; });
        ASSERT_NE(it, pola.end()) << k;
        EXPECT_EQ(it->type, FieldType::Logical) << k;
    }

    // Orders: unique tags a CDX would take, keys of known non-memo columns, short keys.
    std::set<std::string> tagi;
    for (const tbl::IndexDef& ix : ZapisKsiegowy::indeksy()) {
        SCOPED_TRACE(ix.tag);
        EXPECT_TRUE(tagi.insert(rt::upper(ix.tag)).second) << "tag powtórzony";
        EXPECT_LE(ix.tag.size(), 10u);
        ASSERT_FALSE(ix.keyFields.empty());
        std::size_t klucz = 0;
        for (const std::string& k : ix.keyFields) {
            auto it = std::find_if(pola.begin(), pola.end(), [&](const FieldDef& f) { return f.name == k; });
            ASSERT_NE(it, pola.end()) << k;
            EXPECT_NE(it->type, FieldType::Memo) << k;
            klucz += static_cast<std::size_t>(it->width);
        }
        EXPECT_LE(klucz, 240u);
    }
}

TEST_F(ZapisKsiegowyTest, PorzadkiSortujaJakListyDokumentow)
{
    // The numbers that the document lists pass with their columns.
    const std::pair<const char*, int> numery[] = {
        {"KONTO", 1}, {"NAZWA_SKR", 2}, {"NUMER_DOK", 3}, {"DATA", 4}, {"UWAGI", 5},
        {"BRUTTO", 6}, {"OPIS", 7}, {"MIES_VAT", 9}, {"DATA_KS", 10}, {"NR_EWID", 11},
        {"REJESTR", 12}, {"NIP", 16}, {"PKPIR", 17}, {"KSEF_REF", 19}, {"KSIEGA", 21}};
    tbl::WorkArea& a = otworz(ZapisKsiegowy::WPISY);
    for (const auto& [tag, n] : numery)
        EXPECT_EQ(a.orderByTag(tag), n) << tag;

    // {ROK, MIES_KS, DZIEN, ID, NUMER_DOK, NAZWA_SKR}, appended out of order.
    struct Wiersz { int rok, mies, dzien, id; const char* numer; const char* kontrahent; };
    const Wiersz wiersze[] = {
        {2025, 3, 1, 7, "FV 3", "Beta"},  {2025, 1, 15, 9, "FV 2", "alfa"},
        {2025, 1, 15, 4, "FV 1", "Gamma"}, {2024, 12, 31, 1, "FV 9", "Alfa"},
        {2025, 2, 1, 2, "FV 1", "Beta"},
    };
    for (const Wiersz& w : wiersze) {
        ASSERT_TRUE(a.append());
        a.put("ROK", w.rok);
        a.put("MIES_KS", w.mies);
        a.put("DZIEN", w.dzien);
        a.put("ID", w.id);
        a.put("NUMER_DOK", w.numer);
        a.put("NAZWA_SKR", w.kontrahent);
    }
    a.flush();

    auto kolejnosc = [&](int order) {
        a.setOrder(order);
        std::vector<int> ids;
        for (a.goTop(); !a.eof(); a.skip())
            ids.push_back(static_cast<int>(a.getN("ID").toInt64()));
        return ids;
    };
    // Booking date, and within one day the order of entry (ID).
    EXPECT_EQ(kolejnosc(10), (std::vector<int>{1, 4, 9, 2, 7}));
    // Contractor names sort without regard to case.
    const std::vector<int> poNazwie = kolejnosc(2);
    ASSERT_EQ(poNazwie.size(), 5u);
    EXPECT_EQ(std::set<int>(poNazwie.begin(), poNazwie.begin() + 2), (std::set<int>{1, 9}));
    EXPECT_EQ(poNazwie.back(), 4);

    // A document found by number, and by number and contractor.
    a.setOrder("NUMER_DOK");
    ASSERT_TRUE(a.seek("FV 9"));
    EXPECT_EQ(a.getN("ID"), rt::Decimal(1));
    a.setOrder("NUMER_SKR");
    const FieldDef& numer = a.fields()[static_cast<std::size_t>(a.fieldIndex("NUMER_DOK"))];
    const FieldDef& skrot = a.fields()[static_cast<std::size_t>(a.fieldIndex("NAZWA_SKR"))];
    ASSERT_TRUE(a.seek(tbl::indexKey(numer, "FV 1") + tbl::indexKey(skrot, "Beta")));
    EXPECT_EQ(a.getN("ID"), rt::Decimal(2));
    EXPECT_FALSE(a.seek(tbl::indexKey(numer, "FV 1") + tbl::indexKey(skrot, "Delta")));
}

TEST_F(ZapisKsiegowyTest, ZapytaniaZnajdujaDokumentPoUidIId)
{
    {
        tbl::WorkArea& a = otworz(ZapisKsiegowy::DZIENNIK);
        ASSERT_TRUE(a.append());
        wypelnij(a);
        a.put("ROK", 2025);
        a.put("UID", "6f1c2d9e-0b7a-4c55-9a3e-1d2f3a4b5c6d");
        a.put("ID", 41);
        ASSERT_TRUE(a.append());
        a.put("ROK", 2025);
        a.put("UID", "inny");
        a.put("ID", 42);
        a.flush();
    }
    tbl::WorkAreas::instance().closeAll();

    {
        tbl::XqlQuery q("FROM DZIENNIK WHERE ROK={1} AND UID={2}",
                        {rt::Value(2025), rt::Value("6f1c2d9e-0b7a-4c55-9a3e-1d2f3a4b5c6d")});
        ASSERT_TRUE(q.found());
        EXPECT_EQ(q.get("ID"), rt::Value(41));
        const int notatki = indeks("NOTATKI");
        EXPECT_EQ(q.get("NOTATKI"), przyklad(ZapisKsiegowy::pola()[static_cast<std::size_t>(notatki)], notatki));
        ASSERT_TRUE(q.next()); // the first step stays on the first row
        EXPECT_FALSE(q.next()) << "UID innego dokumentu też pasuje";
    }
    {
        tbl::XqlQuery q("FROM DZIENNIK WHERE ID={1}", {rt::Value(42)});
        ASSERT_TRUE(q.found());
        EXPECT_EQ(q.get("UID"), rt::Value("inny"));
    }
}
