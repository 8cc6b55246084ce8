/*
 * Tests the user CSV import and export. planUserImport reads a text against the store and returns
 * one row per data line, as an addition, update, unchanged row or error with its file line and
 * reason. applyUserImport carries a plan into the store, and it refuses the whole plan if any row
 * is an error. exportUsersCsv writes the store out again. The tests cover collisions with stored
 * values and with earlier rows, how columns become store records, guarded formula cells,
 * separators, line endings and code-page input.
 */
#include <gtest/gtest.h>

#include "core/sys/codepage.hpp"
#include "core/sys/csv.hpp"
#include "core/users/user_csv.hpp"
#include "core/model/user_store.hpp"

using namespace vorta;

namespace {

/// Modules 1, 2 and 5; the administrator; user 2 "Kowalski Jan" (card 0102030405, code 1111) present in
/// module 1; group 1 present in module 2; weekly schedule 3 exists.
struct Fixture {
    // Options change what a plan checks; tests may alter them between plans on the same store.
    TUserStore store;
    UserCsvOptions options;
    Fixture() {
        for (int a : {1, 2, 5})
            store.addModuleToUsers(a);
        store.ensureAdministrator();
        NewUser n;
        n.id = 2;
        n.surname = "Kowalski";
        n.firstName = "Jan";
        n.moduleName = "Kowalski Jan";
        n.card = "0102030405";
        n.code = "1111";
        store.createUser(n);
        // User 2 holds slot 1 in module 1. Every record is synchronised, so nothing is pending
        // before a test starts.
        store.userModRecord(2, 1)->setPresent(true);
        store.userModRecord(2, 1)->setSlot(1);
        for (auto* r : store.recordsOfUser(2))
            r->setState(TRecUsrMod::kSynced);
        store.addGroup();
        store.groupModRecord(1, 2)->setPresent(true);
        // Only weekly schedule 3 exists, so a schedule cell of 4 is refused.
        options.weeklyExists = [](int n) { return n == 3; };
    }
    UserCsvPlan plan(const std::string& text) { return planUserImport(store, text, options); }
};

// Eleven columns, so a full row has ten commas; files may also name only some columns, in any
// order.
const std::string kHeader = "id,surname,first_name,name,card,code,group,modules,schedule,rights,limit\n";

} // namespace

// The cases cover codes outside 4 to 12 digits; bad or all-zero cards; a card, code or name
// already held by user 2, with '*' (the iButton mark) and case or a trailing space not making a
// value new; unknown modules, groups or schedules; bad rights or limits; characters outside the
// code page or NUL; names over 16; identifier 0; rows for identifier 1; a '-' name; and extra
// cells.
TEST(UserCsv, EachDefectIsRefusedWithItsLineAndReasonAndNothingIsApplied) {
    struct Case {
        std::string row;
        std::string reason; // a part of the reason
    };
    const Case cases[] = {
        {",Nowak,,,,123,,,,,", "od 4 do 12 cyfr"},
        {",Nowak,,,,12345678901234,,,,,", "od 4 do 12 cyfr"},
        {",Nowak,,,,12a4,,,,,", "od 4 do 12 cyfr"},
        {",Nowak,,,01020304,,,,,,", "Niepoprawny numer karty"},
        {",Nowak,,,XX02030405,,,,,,", "Niepoprawny numer karty"},
        {",Nowak,,,0000000000,,,,,,", "Niepoprawny numer karty"},
        {",Nowak,,,0102030405,,,,,,", "Karta 0102030405 należy już do użytkownika 2"},
        {",Nowak,,,*0102030405,,,,,,", "Karta 0102030405 należy już do użytkownika 2"},
        {",Nowak,,,,1111,,,,,", "Kod należy już do użytkownika 2"},
        {",Nowak,,Kowalski Jan,,,,,,,", "Nazwa \"Kowalski Jan\" należy już do użytkownika 2"},
        {",Nowak,,KOWALSKI JAN ,,,,,,,", "należy już do użytkownika 2"},
        {",Nowak,,,,,,1 3,,,", "Nieznany moduł \"3\""},
        {",Nowak,,,,,,1 x,,,", "Nieznany moduł \"x\""},
        {",Nowak,,,,,7,,,,", "Nieznana grupa \"7\""},
        {",Nowak,,,,,,,4,,", "Nieznany schemat tygodniowy \"4\""},
        {",Nowak,,,,,,,,AKX,", "Niepoprawne uprawnienia"},
        {",Nowak,,,,,,,,,300", "Niepoprawny limit"},
        {",Новак,,,,,,,,,", "strony kodowej"},
        {",Nowak,,01234567890123456,,,,,,,", "dłuższy niż 16"},
        {std::string(",Ko\0wal,,,,,,,,,", 16), "surname: znaku \"U+0000\""},
        {"0,Nowak,,,,,,,,,", "Niepoprawny identyfikator"},
        {"1,,,,,,,2,,,", "00001"},
        {"1,,,,,,,,,P,", "00001"},
        {"1,,,,,,1,,,,", "00001"},
        {"2,,,-,,,,,,,", "Niepoprawna nazwa"},
        {",Nowak,,,,,,,,,,x", "Więcej komórek"},
    };
    for (const Case& c : cases) {
        Fixture f;
        // A good row first: the defect is on file line 3.
        const UserCsvPlan p = f.plan(kHeader + ",Zieliński,Adam,,,,,,,,\n" + c.row + "\n");
        ASSERT_EQ(p.rows.size(), 2u) << c.row;
        EXPECT_EQ(p.rows[0].kind, UserCsvRow::Kind::Add) << c.row;
        EXPECT_EQ(p.rows[1].kind, UserCsvRow::Kind::Error) << c.row;
        EXPECT_EQ(p.rows[1].line, 3) << c.row;
        EXPECT_NE(p.rows[1].reason.find(c.reason), std::string::npos) << c.row << " -> " << p.rows[1].reason;
        EXPECT_NE(previewLine(p.rows[1]).find("wiersz 3"), std::string::npos);
        EXPECT_FALSE(p.ok());
        const std::size_t users = f.store.users().size();
        EXPECT_FALSE(applyUserImport(f.store, p));
        EXPECT_EQ(f.store.users().size(), users);
    }
}

// Row 3's card differs from row 2's only in case and is refused. Row 4 reuses row 2's code. Row 6
// updates user 2, clearing card and code with '-' and renaming it, which frees the name, card and
// code that row 7 then takes. Row 8 names user 2 again after row 6 and is refused.
TEST(UserCsv, CollisionsWithEarlierRowsNameTheRowAndFreedValuesMayBeTaken) {
    Fixture f;
    const UserCsvPlan p = f.plan(kHeader + ",A,,,0A0B0C0D0E,2222,,,,,\n"
                                           ",B,,,0a0b0c0d0e,,,,,,\n"
                                           ",C,,,,2222,,,,,\n"
                                           ",A,,,,,,,,,\n"
                                           "2,,,Nowa nazwa,-,-,,,,,\n"
                                           ",D,,Kowalski Jan,0102030405,1111,,,,,\n"
                                           "2,,,,,,,,,,\n");
    ASSERT_EQ(p.rows.size(), 7u);
    EXPECT_NE(p.rows[1].reason.find("wcześniejszym wierszu 2"), std::string::npos) << p.rows[1].reason;
    EXPECT_NE(p.rows[2].reason.find("wcześniejszym wierszu 2"), std::string::npos) << p.rows[2].reason;
    // A made-up name already taken falls back to the numbered one.
    ASSERT_EQ(p.rows[3].kind, UserCsvRow::Kind::Add);
    // The number in the made-up name is the row's identifier, 4, the same form user 4 gets in the
    // test of adds below.
    EXPECT_EQ(p.rows[3].values.moduleName, "Użytk.    00004");
    EXPECT_EQ(p.rows[4].kind, UserCsvRow::Kind::Update);
    EXPECT_EQ(p.rows[5].kind, UserCsvRow::Kind::Add) << p.rows[5].reason;
    EXPECT_NE(p.rows[6].reason.find("wcześniejszym wierszu 6"), std::string::npos) << p.rows[6].reason;
}

// "k-17 " matches "K-17", and "x1" matches "X1", ignoring case and a trailing space. These clash
// only when uniqueLedger is set; otherwise the same file plans cleanly.
TEST(UserCsv, LedgerNumbersAreUniqueOnlyWhenTheConfigurationSaysSo) {
    Fixture f;
    f.store.userById(2)->setLedger("K-17");
    const std::string csv = "surname,ledger\nA,k-17 \nB,X1\nC,x1\n";
    EXPECT_TRUE(f.plan(csv).ok());
    f.options.uniqueLedger = true;
    const UserCsvPlan p = f.plan(csv);
    EXPECT_NE(p.rows[0].reason.find("należy już do użytkownika 2"), std::string::npos) << p.rows[0].reason;
    EXPECT_EQ(p.rows[1].kind, UserCsvRow::Kind::Add);
    EXPECT_NE(p.rows[2].reason.find("wcześniejszym wierszu 3"), std::string::npos) << p.rows[2].reason;
}

// A row for user 2 repeating its own name and card is Unchanged. New rows with the same name or
// card are refused because those values stay with user 2.
TEST(UserCsv, ARowRepeatingAStoredValueLeavesItWithItsUser) {
    Fixture f;
    const UserCsvPlan p = f.plan("id,name,card\n2,Kowalski Jan,0102030405\n,Kowalski Jan,\n,,0102030405\n");
    ASSERT_EQ(p.rows.size(), 3u);
    EXPECT_EQ(p.rows[0].kind, UserCsvRow::Kind::Unchanged);
    EXPECT_NE(p.rows[1].reason.find("należy już do użytkownika 2"), std::string::npos) << p.rows[1].reason;
    EXPECT_NE(p.rows[2].reason.find("należy już do użytkownika 2"), std::string::npos) << p.rows[2].reason;
}

// The header's ';' sets the separator. Identifiers 3 and 4 follow the administrator and user 2.
// The module name is built as surname then first name, and a leading '*' makes the card an
// iButton. Rights "AP" give bits 0x03 within 0x13. The listed modules 1 and 5 get records present,
// to be added and given a slot, while module 2 does not.
TEST(UserCsv, AddsAndUpdatesFollowTheStoreRules) {
    Fixture f;
    const UserCsvPlan p = f.plan("surname;first_name;card;code;modules;rights;limit\n"
                                 "Nowak;Anna;*0A0B0C0D0E;123456;1 5;AP;10\n"
                                 "Wiśniewska-Kowalczyk;Małgorzata;;;;;\n");
    ASSERT_TRUE(p.ok()) << p.rows[0].reason;
    ASSERT_EQ(p.adds, 2);
    EXPECT_EQ(p.rows[0].id, 3);
    EXPECT_EQ(p.rows[1].id, 4);
    ASSERT_TRUE(applyUserImport(f.store, p));
    const TRecUsr* u = f.store.userById(3);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->moduleName(), "Nowak Anna");
    EXPECT_TRUE(u->isIButton());
    EXPECT_EQ(cardToText(u->card()), "0A0B0C0D0E");
    EXPECT_EQ(decodeCode(u->code()), "123456");
    EXPECT_EQ(u->codeState(), TRecUsr::kCodeShown);
    for (int a : {1, 5}) {
        const TRecUsrMod* r = f.store.userModRecord(3, a);
        EXPECT_TRUE(r->present());
        EXPECT_EQ(r->state(), TRecUsrMod::kToAdd);
        EXPECT_GE(r->slot(), 0);
        EXPECT_EQ(r->rights() & 0x13, 0x03);
        EXPECT_EQ(r->entriesLimit(), 10);
    }
    EXPECT_FALSE(f.store.userModRecord(3, 2)->present());
    // Surname and first name longer than 16 together: the made-up name.
    EXPECT_EQ(f.store.userById(4)->moduleName(), "Użytk.    00004");

    // An update: code changed (code mark on present records, edit), presence in module 1 removed.
    const UserCsvPlan q = f.plan("id,code,modules\n2,9999,-\n");
    ASSERT_TRUE(q.ok()) << q.rows[0].reason;
    ASSERT_EQ(q.rows[0].kind, UserCsvRow::Kind::Update);
    ASSERT_TRUE(applyUserImport(f.store, q));
    EXPECT_EQ(decodeCode(f.store.userById(2)->code()), "9999");
    EXPECT_EQ(f.store.userModRecord(2, 1)->state(), TRecUsrMod::kToRemove);
    EXPECT_FALSE(f.store.userModRecord(2, 1)->present());

    // A new group gives the group's presence; changing the user's modules afterwards leaves the group.
    const UserCsvPlan g = f.plan("id,group\n2,1\n");
    ASSERT_TRUE(g.ok());
    ASSERT_TRUE(applyUserImport(f.store, g));
    EXPECT_EQ(f.store.userById(2)->group(), 1);
    EXPECT_TRUE(f.store.userModRecord(2, 2)->present());
    const UserCsvPlan leave = f.plan("id,modules\n2,all\n");
    ASSERT_TRUE(leave.ok());
    EXPECT_TRUE(leave.rows[0].values.leavesGroup);
    ASSERT_TRUE(applyUserImport(f.store, leave));
    EXPECT_EQ(f.store.userById(2)->group(), 0);
}

// setCodeMark(0) clears the code mark left by the removal plan, so the mark of 1 seen after
// re-adding is set by the second apply.
TEST(UserCsv, ARecordStillToBeRemovedThatComesBackIsWrittenAgainWithItsCode) {
    Fixture f;
    ASSERT_TRUE(applyUserImport(f.store, f.plan("id,code,modules\n2,9999,-\n")));
    TRecUsrMod* r = f.store.userModRecord(2, 1);
    ASSERT_EQ(r->state(), TRecUsrMod::kToRemove);
    r->setCodeMark(0);
    // Module 1 still holds the old code: the record is an edit with its code, not synchronised.
    ASSERT_TRUE(applyUserImport(f.store, f.plan("id,modules\n2,1\n")));
    r = f.store.userModRecord(2, 1);
    EXPECT_TRUE(r->present());
    EXPECT_EQ(r->state(), TRecUsrMod::kEdit);
    EXPECT_EQ(r->codeMark(), 1);
}

// The import covers a doubled quote, a comma and a line break inside quoted cells, a '-' limit and
// schedule 3.
TEST(UserCsv, ExportThenImportChangesNothingAndCp1250IsRead) {
    Fixture f;
    ASSERT_TRUE(
        applyUserImport(f.store, f.plan("surname,first_name,description,card,modules,rights,limit,schedule\n"
                                        "Żółć,\"Ala, \"\"As\"\"\",\"two\nlines\",*0A0B0C0D0E,2 5,P,-,3\n")));
    // A limit switched off by the limit flags counts as off, whatever the number says.
    for (auto* r : f.store.recordsOfUser(2)) {
        r->setEntriesLimit(10);
        r->setLimitFlags(0xFF);
    }
    // The export without codes leaves user 2's code cell empty, and the off limit is written as
    // "-".
    EXPECT_NE(exportUsersCsv(f.store, false).find("\n2,Kowalski,Jan,Kowalski Jan,,,0102030405,,0,1,0,K,-\n"),
              std::string::npos)
        << exportUsersCsv(f.store, false);
    // Both exports read back as three unchanged rows (administrator, user 2 and the imported user)
    // and plan no change.
    for (bool codes : {false, true}) {
        const std::string csv = exportUsersCsv(f.store, codes);
        const UserCsvPlan p = f.plan(csv);
        ASSERT_TRUE(p.ok()) << csv;
        EXPECT_EQ(p.unchanged, 3) << csv;
        EXPECT_EQ(p.adds + p.updates, 0) << csv;
    }
    // Codes only with codes asked for, and only those the program holds.
    f.store.userById(2)->setCodeState(TRecUsr::kCodeFromModule);
    // With the code state set from the module, the export without codes still writes no code, and
    // the export with codes no longer writes 1111.
    EXPECT_EQ(exportUsersCsv(f.store, false).find("47290"), std::string::npos);
    EXPECT_NE(exportUsersCsv(f.store, true).find("47290"), std::string::npos);
    EXPECT_EQ(exportUsersCsv(f.store, true).find("1111"), std::string::npos);

    // fromUtf8 gives code-page bytes. With utf8 off they read back as "Ślęzak", while the default
    // options reject the same bytes with a reason naming UTF-8.
    UserCsvOptions cp = f.options;
    cp.utf8 = false;
    const UserCsvPlan p = planUserImport(f.store, fromUtf8("surname\nŚlęzak\n"), cp);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.rows[0].changes.front().after, "Ślęzak");
    const UserCsvPlan bad = f.plan(fromUtf8("surname\nŚlęzak\n"));
    EXPECT_NE(bad.rows[0].reason.find("UTF-8"), std::string::npos);
}

// Each formula becomes a surname, quoted with its quotes doubled, so the import stores it exactly
// and adds one user per line.
TEST(UserCsv, FormulaCellsAreWrittenGuardedAndReadBackExactly) {
    Fixture f;
    const std::string formulas[] = {"=HYPERLINK(\"http://x.example\";\"Kliknij\")", "+cmd|' /C calc'!A0",
                                    "@SUM(A1)", "-2+3", "'t Hooft"};
    std::string csv = kHeader;
    for (const std::string& v : formulas) {
        std::string cell = "\"";
        for (char c : v)
            cell += c == '"' ? std::string("\"\"") : std::string(1, c);
        csv += "," + cell + "\",,,,,,,,,\n";
    }
    // The file's cells as an import takes them: "=..." is a value like any other (an apostrophe of the
    // writer's guard would be taken off; these have none).
    const UserCsvPlan p = f.plan(csv);
    ASSERT_TRUE(p.ok()) << previewLine(p.rows[0]);
    ASSERT_TRUE(applyUserImport(f.store, p));
    // A stored value that itself begins with an apostrophe before a formula character.
    f.store.userById(2)->setSurname("'=1");
    f.store.userById(2)->setFirstName("''");
    const std::string exported = exportUsersCsv(f.store, false);
    // Written: no cell of the file begins with a character a spreadsheet runs as a formula.
    for (const CsvRecord& rec : readCsv(exported).records)
        for (const std::string& cell : rec.cells)
            EXPECT_TRUE(cell.empty() || cell == "-" ||
                        std::string("=+-@\t\r").find(cell[0]) == std::string::npos)
                << cell;
    // Values beginning with a formula character, or with an apostrophe followed by one or by
    // another apostrophe, get one more leading apostrophe: "'=1" is written "''=1" and "''" is
    // written "'''". "'t Hooft" gets none.
    EXPECT_NE(exported.find(",\"'=HYPERLINK(\"\"http://x.example\"\";\"\"Kliknij\"\")\","), std::string::npos)
        << exported;
    EXPECT_NE(exported.find(",'+cmd|' /C calc'!A0,"), std::string::npos) << exported;
    EXPECT_NE(exported.find(",''=1,''',"), std::string::npos) << exported;
    EXPECT_NE(exported.find(",'t Hooft,"), std::string::npos) << exported;
    // Read back into the store it came from: nothing changes.
    const UserCsvPlan back = f.plan(exported);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.adds + back.updates, 0);
    for (const std::string& v : formulas)
        EXPECT_TRUE(std::any_of(f.store.users().begin(), f.store.users().end(), [&](const TRecUsr& u) {
            return u.surname() == v;
        })) << v;
    // A hand-made cell with the apostrophe before a formula character is read as a spreadsheet shows it.
    const UserCsvPlan hand = f.plan("id,surname\n2,'=2\n");
    ASSERT_TRUE(hand.ok());
    EXPECT_EQ(*hand.rows[0].values.surname, "=2");
}

// The header's separator rules every row. A row split only by the other character is refused with
// a reason naming both characters, while a separator inside quotes is part of the value.
TEST(UserCsv, RowsSplitByAnotherSeparatorThanTheHeaderAreRefusedAndCrOnlyLinesAreRead) {
    Fixture f;
    const UserCsvPlan mixed = f.plan("surname;first_name;ledger\nNowak;Jan;1\n7,Kowalski,Jan\n");
    ASSERT_EQ(mixed.rows.size(), 2u);
    EXPECT_EQ(mixed.rows[0].kind, UserCsvRow::Kind::Add);
    EXPECT_EQ(mixed.rows[1].kind, UserCsvRow::Kind::Error);
    EXPECT_EQ(mixed.rows[1].reason, "Wiersz rozdzielony znakiem \",\", a nagłówek znakiem \";\"");
    const UserCsvPlan other = f.plan("surname,first_name\nNowak;Jan\n");
    ASSERT_EQ(other.rows.size(), 1u);
    EXPECT_EQ(other.rows[0].kind, UserCsvRow::Kind::Error);
    // A quoted separator is a part of the value.
    EXPECT_TRUE(f.plan("surname,first_name\n\"Nowak;Kowalski\",Jan\n").ok());

    const UserCsvPlan cr = f.plan("surname,first_name\rNowak,Jan\rKowalska,Anna\r");
    ASSERT_EQ(cr.rows.size(), 2u);
    EXPECT_TRUE(cr.ok());
    EXPECT_EQ(cr.rows[1].line, 3);
    EXPECT_EQ(*cr.rows[1].values.surname, "Kowalska");
}
