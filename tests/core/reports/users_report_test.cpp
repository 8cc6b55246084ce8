/*
 * buildUserReport turns a configuration and a list of user ids into a heading plus, for each user,
 * labelled fields and module rows, with the fields chosen by UserReportOptions. userReportPath
 * names the file, and writeUsersReportPdf draws the report and refuses targets it cannot use. The
 * fixture makes a configuration with modules 1, 2 and 10 and one user, 7, then marks that user
 * absent from module 2 and sets rights in module 10.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/model/configuration.hpp"
#include "core/reports/pdf_writer.hpp"
#include "core/reports/users_report_pdf.hpp"
#include "core/users/user_report.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

struct Fixture {
    Configuration c;
    Fixture() {
        const std::array<std::uint8_t, 10> id{'R', 'A', 'P', 'O', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        c.makeNew("Biuro", "", "COM1", id, {1, 2, 10});
        NewUser n;
        n.id = 7;
        n.surname = "Żak";
        n.firstName = "Ewa";
        n.moduleName = "ZAK E";
        n.ledger = "K-7";
        n.code = "13579";
        n.card = "00A1B2C3D4";
        n.present = true;
        c.store.createUser(n);
        // With the user absent from module 2, the report lists two modules.
        c.store.userModRecord(7, 2)->setPresent(false);
        c.store.userModRecord(7, 10)->setRights(0x13);
    }
    fs::path temp(const char* name) const { return fs::temp_directory_path() / name; }
};

std::string fieldValue(const UserReportEntry& e, const std::string& label) {
    for (const auto& [l, v] : e.fields)
        if (l == label)
            return v;
    return "<none>";
}

} // namespace

// The unknown id 999 is skipped without an error. With no boxes ticked only the name and ID
// appear, and the code is absent rather than empty. With all five ticked the options need a
// password.
TEST(UsersReport, FieldsFollowTheTickedBoxesAndCodesStayHiddenUnlessSetInTheProgram) {
    Fixture f;
    UserReportOptions none;
    UserReport r = buildUserReport(f.c, {7, 999}, none);
    EXPECT_EQ(r.heading, "System: Biuro   Raport o użytkownikach");
    ASSERT_EQ(r.users.size(), 1u); // 999 does not exist
    EXPECT_EQ(fieldValue(r.users[0], "Nazwisko, Imię"), "Żak Ewa");
    EXPECT_EQ(fieldValue(r.users[0], "ID użytkownika"), "00007");
    EXPECT_EQ(fieldValue(r.users[0], "Kod użytkownika"), "<none>");
    EXPECT_TRUE(r.columns.empty());
    EXPECT_FALSE(none.needsPassword());

    UserReportOptions all{true, true, true, true, true};
    EXPECT_TRUE(all.needsPassword());
    r = buildUserReport(f.c, {7}, all);
    EXPECT_EQ(fieldValue(r.users[0], "Nr księgowy"), "K-7");
    EXPECT_EQ(fieldValue(r.users[0], "Karta/pastylka"), "00A1B2C3D4");
    EXPECT_EQ(fieldValue(r.users[0], "Kod użytkownika"), "13579");
    // Only the modules the user is present in, with A, P and K as + and -.
    ASSERT_EQ(r.users[0].modules.size(), 2u);
    // modules[1] is module 10 (column 7 holds its address), and modules[0] is module 1.
    EXPECT_EQ(r.users[0].modules[1][2], "+");
    EXPECT_EQ(r.users[0].modules[1][4], "+");
    EXPECT_EQ(r.users[0].modules[0][2], "-");
    EXPECT_EQ(r.users[0].modules[1][7], "10");

    f.c.store.userById(7)->setCodeState(TRecUsr::kCodeFromModule);
    f.c.store.userById(7)->setCardFlags(0x80);
    r = buildUserReport(f.c, {7}, all);
    // With kCodeFromModule the code is shown as "******", and after the card flags are set the
    // card number gets a leading "*".
    EXPECT_EQ(fieldValue(r.users[0], "Kod użytkownika"), "******");
    EXPECT_EQ(fieldValue(r.users[0], "Karta/pastylka"), "*00A1B2C3D4");
}

// tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026. The name is the
// configuration's folder and stem followed by the unpadded date and time, with ".pdf" in place of
// ".kkd".
TEST(UsersReport, FileNameIsTheConfigurationsWithTheTime) {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 3;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 0;
    EXPECT_EQ(userReportPath("/data/site/biuro.kkd", t), "/data/site/biuro_2026_12_3_9_5_0.pdf");
}

TEST(UsersReport, PdfIsWrittenOverSeveralPagesAndFailuresAreReported) {
    Fixture f;
    std::vector<int> ids;
    for (int i = 0; i < 60; ++i) {
        NewUser n;
        n.surname = "Łukasz" + std::to_string(i);
        n.present = true;
        ids.push_back(f.c.store.createUser(n)->id());
    }
    const UserReport r = buildUserReport(f.c, ids, UserReportOptions{true, true, true, true, true});
    const fs::path out = f.temp("vorta_users_report_test.pdf");
    fs::remove(out);
    ASSERT_TRUE(writeUsersReportPdf(r, out.string()));
    std::ifstream in(out, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    // 60 users with three modules each do not fit on one page.
    std::size_t pages = 0;
    // Counts page objects: every "/Type /Page" except the "/Type /Pages" tree node, which the
    // 12-character compare tells apart.
    for (std::size_t p = bytes.find("/Type /Page"); p != std::string::npos;
         p = bytes.find("/Type /Page", p + 1))
        if (bytes.compare(p, 12, "/Type /Pages") != 0)
            ++pages;
    EXPECT_GT(pages, 1u);
    fs::remove(out);
    EXPECT_FALSE(writeUsersReportPdf(r, "/nonexistent-dir/x.pdf"));
    // Never into a device or a FIFO (which would block the window), nor over a read-only file.
    EXPECT_FALSE(writeUsersReportPdf(r, "/dev/null"));
    const fs::path fifo = f.temp("vorta_users_report_fifo.pdf");
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(writeUsersReportPdf(r, fifo.string()));
    EXPECT_TRUE(fs::is_fifo(fifo));
    fs::remove(fifo);
    const fs::path readOnly = f.temp("vorta_users_report_ro.pdf");
    fs::remove(readOnly);
    // A read-only target fails, and its 4 bytes "mine" are left untouched.
    std::ofstream(readOnly) << "mine";
    fs::permissions(readOnly, fs::perms::owner_read);
    EXPECT_FALSE(writeUsersReportPdf(r, readOnly.string()));
    EXPECT_EQ(fs::file_size(readOnly), 4u);
    fs::remove(readOnly);
    // A font path that does not exist, passed as the third argument, makes the write fail.
    EXPECT_FALSE(
        writeUsersReportPdf(r, f.temp("vorta_users_report_nofont.pdf").string(), "/nonexistent.ttf"));
}
