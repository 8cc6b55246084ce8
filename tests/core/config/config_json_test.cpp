/*
 * Tests the JSON form of a configuration. configToJson turns a model and a version text into named
 * fields, dumpJson and parseJson carry it through text, and configFromJson builds a model back.
 * configFromJson refuses bad input with a one-line error that starts with the path of the
 * offending value. The helper reads file bytes into a model, goes through text and back, and
 * serializes again, so equal bytes prove that nothing was lost. Bytes that the named fields cannot
 * show travel in a raw value.
 */
#include <gtest/gtest.h>

#include "core/config/config_json.hpp"
#include "tests/core/config/sample_config.hpp"

using namespace vorta;
using namespace vorta::cfgtest;

namespace {

/// File bytes -> model -> JSON text -> model -> file bytes.
std::vector<std::uint8_t> throughJson(const std::vector<std::uint8_t>& file, std::string* text = nullptr) {
    Configuration m;
    TFileIO io(m);
    // The model is read with the fixed key, and the version the reader found is exported along
    // with it.
    EXPECT_EQ(io.readBytes(file, kFixedKey), kReadOk);
    const std::string dumped = dumpJson(configToJson(m, io.lastVersion()));
    if (text != nullptr)
        *text = dumped;
    std::string err;
    Json parsed;
    EXPECT_TRUE(parseJson(dumped, parsed, err)) << err;
    Configuration back;
    EXPECT_TRUE(configFromJson(parsed, back, err)) << err;
    // The rebuilt model is serialized afresh, so any field that did not survive the text makes the
    // bytes differ from the input.
    return serialize(back);
}

} // namespace

TEST(Json, RefusesBrokenTextWithOneSentence) {
    // Each case is broken in exactly one way: empty text, an unclosed object, a trailing comma, a
    // missing colon, an unterminated string, a bad escape, a lone surrogate, a second value, a cut
    // literal, a missing value, a raw tab in a string, a number out of range, invalid UTF-8,
    // nesting 100 deep and 100000 opening braces.
    const std::string cases[] = {"",
                                 "{",
                                 "[1,]",
                                 "{\"a\" 1}",
                                 "\"abc",
                                 "\"\\x\"",
                                 "\"\\ud800\"",
                                 "[1] 2",
                                 "tru",
                                 "{\"a\":}",
                                 "\"a\tb\"",
                                 "1e99999",
                                 "\"\xC3\x28\"",
                                 "\"\xFF\xFE\"",
                                 std::string(100, '[') + std::string(100, ']'),
                                 std::string(100000, '{')};
    for (const auto& c : cases) {
        std::string err;
        Json j;
        // Only the first 40 characters are printed, so the 100000-character case does not flood
        // the output.
        EXPECT_FALSE(parseJson(c, j, err)) << c.substr(0, 40);
        EXPECT_FALSE(err.empty()) << c.substr(0, 40);
        // The error has to fit on one line, so it may not contain a newline.
        EXPECT_EQ(err.find('\n'), std::string::npos) << err;
    }
    std::string err;
    Json j;
    // Nesting 64 deep is accepted while 100 deep is refused above, so the depth limit lies between
    // the two.
    std::string deepEnough = std::string(64, '[') + std::string(64, ']');
    EXPECT_TRUE(parseJson(deepEnough, j, err)) << err;
}

TEST(ConfigJson, ExportOfAWrittenFileImportsToTheSameBytes) {
    Configuration c;
    buildSample(c);
    const auto file = serialize(c);
    std::string text;
    // A file the program itself wrote survives the round trip byte for byte.
    EXPECT_EQ(throughJson(file, &text), file);
    // The records are plain named fields: no raw bytes are needed for what the program itself made.
    EXPECT_EQ(text.find("\"raw\""), std::string::npos) << text.substr(0, 2000);
}

TEST(ConfigJson, NamedFieldsCarryTheRecords) {
    Configuration c;
    buildSample(c);
    // The version argument is written into the JSON exactly as given.
    const Json j = configToJson(c, "1.0h");
    EXPECT_EQ(j["version"], "1.0h");
    EXPECT_EQ(j["name"], "Biuro");
    EXPECT_EQ(j["description"], "Opis biura");
    EXPECT_EQ(j["systemId"], "1234FFFFFFFFFFFFFFFF"); // bytes of an identifier not typed as characters
    // The text form is empty here. When it is edited, it takes precedence over the bytes, as a
    // later test shows.
    EXPECT_EQ(j["systemIdText"], "");
    EXPECT_EQ(j["portName"], "COM3");
    const Json& m = j["modules"][0];
    for (const char* key : {"address", "name", "description", "serial", "optionsPage", "optionMarks"})
        EXPECT_TRUE(m.contains(key)) << key;
    // The option pages travel as text of a fixed length, 528 and 66 characters. A shorter value
    // such as "FF" is refused further down.
    EXPECT_EQ(m["optionsPage"].get<std::string>().size(), 528u);
    EXPECT_EQ(m["optionMarks"].get<std::string>().size(), 66u);
    EXPECT_EQ(m["name"], "Moduł o adresie 1");
    const Json& u = j["users"][1];
    EXPECT_EQ(u["surname"], "Kowalski");
    // The card is 10 hexadecimal digits, which matches the error given below for a letter that is
    // not hex.
    EXPECT_EQ(u["card"], "00A1B2C3D4");
    EXPECT_EQ(u["code"], "12345");
    for (const char* key : {"id", "firstName", "moduleName", "ledgerNumber", "group", "modules"})
        EXPECT_TRUE(u.contains(key)) << key;
    const Json& um = u["modules"][2];
    EXPECT_EQ(um["address"], 5);
    EXPECT_EQ(um["present"], true);
    // The state is exported as its numeric constant.
    EXPECT_EQ(um["state"], TRecUsrMod::kToAdd);
    for (const char* key : {"schedule", "rights", "slot", "entriesLimit"})
        EXPECT_TRUE(um.contains(key)) << key;
    const Json& g = j["groups"][0];
    EXPECT_EQ(g["number"], 1);
    EXPECT_EQ(g["name"], "Nowa grupa 1");
    EXPECT_TRUE(g.contains("remarks"));
}

TEST(ConfigJson, BytesTheFieldsDoNotShowTravelAsRaw) {
    Configuration c;
    buildSample(c);
    auto& u = c.store.users()[1];
    // Each edit below sets bytes that the named fields cannot carry: a reserved byte, text left
    // behind a shorter name, the reserved header range, module and exception record bytes, and a
    // negative last-write value.
    u.b[485] = 0x42;                // reserved byte in use
    u.setModuleName("Dlugie imie"); // text left behind a shorter one
    u.b[24] = 4;
    c.header.b[230] = 0x99; // reserved header range
    c.modules.loadOrder()[0]->record().b[400] = 1;
    c.exceptions[0].b[90] = 3;
    c.modules.loadOrder()[1]->record().setLastWrite(-5);
    const auto file = serialize(c);
    std::string text;
    EXPECT_EQ(throughJson(file, &text), file);
    // Those bytes force a raw value into the text, and the file still comes back unchanged.
    EXPECT_NE(text.find("\"raw\""), std::string::npos);
}

TEST(ConfigJson, EditedFieldsChangeTheRecord) {
    Configuration c;
    buildSample(c);
    Json j = configToJson(c, "1.0h");
    // Edits the name, the surname, the code and one schedule of the exported JSON, then checks
    // that each edit lands in the rebuilt records.
    j["name"] = "Magazyn";
    j["users"][1]["surname"] = "Wiśniewski";
    j["users"][1]["code"] = "987654";
    j["users"][1]["modules"][0]["schedule"] = 12;
    Configuration back;
    std::string err;
    ASSERT_TRUE(configFromJson(j, back, err)) << err;
    EXPECT_EQ(back.header.name(), "Magazyn");
    const TRecUsr& r = back.store.users()[1];
    EXPECT_EQ(r.surname(), "Wiśniewski");
    // The record stores the code in encoded form, and decodeCode gives the typed digits back.
    EXPECT_EQ(decodeCode(r.code()), "987654");
    EXPECT_EQ(back.store.userModRecord(r.id(), 1)->schedule(), 12);
    // Module 1 still holds three user records after the rebuild.
    EXPECT_EQ(back.moduleByAddress(1)->userRecords().size(), 3u);
}

TEST(ConfigJson, InvalidFormsAreRefusedWithThePathOfTheValue) {
    Configuration c;
    buildSample(c);
    // Every case starts from a fresh copy of this valid export.
    const Json good = configToJson(c, "1.0h");
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        const char* error; // the start of the sentence
    };
    // Each case changes one value. Only the start of the error is compared, so the rest of the
    // sentence is free to vary.
    const Case cases[] = {
        {"not an object", [](Json& j) { j = Json("x"); }, "the text is not a configuration"},
        {"user id as text", [](Json& j) { j["users"][0]["id"] = "one"; }, "users[0].id: "},
        {"user id 0", [](Json& j) { j["users"][0]["id"] = 0; }, "users[0].id: "},
        {"user id beyond 64 bits", [](Json& j) { j["users"][0]["id"] = 18446744073709551615ULL; },
         "users[0].id: "},
        {"fractional user id", [](Json& j) { j["users"][0]["id"] = 1.5; }, "users[0].id: "},
        {"duplicate user id", [](Json& j) { j["users"][2]["id"] = j["users"][1]["id"]; },
         "users[2].id: the identifier"},
        {"card with a letter that is not hex", [](Json& j) { j["users"][1]["card"] = "00A1B2C3DZ"; },
         "users[1].card: 10 hexadecimal digits expected"},
        {"code with a letter", [](Json& j) { j["users"][1]["code"] = "12a4"; }, "users[1].code: "},
        {"surname outside the code page", [](Json& j) { j["users"][1]["surname"] = "Kowalski 日本"; },
         "users[1].surname: znaku \"日\" nie można zapisać w pliku konfiguracyjnym"},
        {"a NUL in a name", [](Json& j) { j["users"][1]["moduleName"] = std::string("Ko\0wal", 6); },
         "users[1].moduleName: znaku \"U+0000\""},
        {"a surname too long", [](Json& j) { j["users"][1]["surname"] = std::string(65, 'x'); },
         "users[1].surname: tekst dłuższy niż 64 znaków"},
        {"module address 0", [](Json& j) { j["modules"][0]["address"] = 0; }, "modules[0].address: "},
        {"duplicate module", [](Json& j) { j["modules"].push_back(j["modules"][0]); },
         "modules[3].address: "},
        {"short options page", [](Json& j) { j["modules"][0]["optionsPage"] = "FF"; },
         "modules[0].optionsPage: "},
        {"options page not a text", [](Json& j) { j["modules"][0]["optionsPage"] = 5; },
         "modules[0].optionsPage: "},
        {"raw of the wrong size", [](Json& j) { j["groups"][0]["raw"] = "00"; }, "groups[0].raw: "},
        {"duplicate group number", [](Json& j) { j["groups"].push_back(j["groups"][0]); },
         "groups[1].number: "},
        {"name too long", [](Json& j) { j["portName"] = "COM12345"; }, "portName: "},
        {"system identifier typed wrong", [](Json& j) { j["systemIdText"] = "12G4"; }, "systemIdText: "},
        {"rights out of range", [](Json& j) { j["users"][0]["modules"][0]["rights"] = 300; },
         "users[0].modules[0].rights: "},
        {"a user's record for module 0", [](Json& j) { j["users"][0]["modules"][0]["address"] = 0; },
         "users[0].modules[0].address: module 0 is not in the file"},
        {"a user's record for a module not in the file",
         [](Json& j) { j["users"][1]["modules"][1]["address"] = 77; },
         "users[1].modules[1].address: module 77 is not in the file"},
        {"a group's record for a module not in the file",
         [](Json& j) { j["groups"][0]["modules"][0]["address"] = 200; },
         "groups[0].modules[0].address: module 200 is not in the file"},
        {"a module twice for one user",
         [](Json& j) { j["users"][0]["modules"].push_back(j["users"][0]["modules"][0]); },
         "users[0].modules[3].address: "},
        {"too many users",
         [](Json& j) {
             // Copies user 0 until the list holds 1025 entries, one more than the 1024-user limit.
             while (j["users"].size() <= 1024)
                 j["users"].push_back(j["users"][0]);
         },
         "users: at most 1024"},
        {"too many exceptions",
         [](Json& j) {
             // Grows the exception list to 65537 entries, far past the limit the error names.
             while (j["exceptions"].size() <= 65536)
                 j["exceptions"].push_back(j["exceptions"][0]);
         },
         "exceptions: at most 60"},
        {"too many exception values",
         [](Json& j) {
             // Grows the exception values the same way, past any 16-bit count.
             while (j["exceptionValues"].size() <= 65536)
                 j["exceptionValues"].push_back(j["exceptionValues"][0]);
         },
         "exceptionValues: at most"},
        {"lists that are not lists", [](Json& j) { j["groups"] = Json::object(); },
         "groups: a list expected"},
    };
    for (const auto& k : cases) {
        Json j = good;
        k.change(j);
        Configuration back;
        std::string err;
        EXPECT_FALSE(configFromJson(j, back, err)) << k.what;
        // rfind with position 0 returns 0 only when the error begins with the expected prefix.
        EXPECT_EQ(err.rfind(k.error, 0), 0u) << k.what << ": " << err;
        // A refused import leaves the target without modules, so no partly built configuration
        // remains.
        EXPECT_EQ(back.modules.count(), 0) << k.what;
    }
}

TEST(ConfigJson, TheTypedIdentifierWinsOverTheBytesWhenEdited) {
    Configuration c;
    buildSample(c);
    Json j = configToJson(c, "1.0h");
    // This text replaces the identifier bytes exported from the sample.
    j["systemIdText"] = "12ab";
    Configuration back;
    std::string err;
    ASSERT_TRUE(configFromJson(j, back, err)) << err;
    // "12ab" becomes the bytes of "12AB", and the rest of the 10-byte identifier is filled with FF
    // bytes, which gives 20 hex digits in all.
    EXPECT_EQ(toHexDigits(back.header.systemId()), "31324142FFFFFFFFFFFF");
}

TEST(ConfigJson, AGroupWithoutModuleRecordsGetsThoseOfANewGroup) {
    Configuration c;
    buildSample(c);
    Json j = configToJson(c, "1.0h");
    // An empty module list for group 1.
    j["groups"][0]["modules"] = Json::array();
    Configuration back;
    std::string err;
    ASSERT_TRUE(configFromJson(j, back, err)) << err;
    for (int a : {1, 2, 5}) {
        const TRecUsrMod* r = back.store.groupModRecord(1, a);
        ASSERT_NE(r, nullptr) << a;
        // Each of modules 1, 2 and 5 receives exactly the record that newGroupModRecord makes for
        // a new group.
        EXPECT_EQ(r->b, newGroupModRecord(1, a).b);
    }
    // And the file written from it reads back.
    Configuration again;
    TFileIO io(again);
    // The rebuilt model also serializes to a file that reads back with three group assignment
    // records.
    EXPECT_EQ(io.readBytes(serialize(back), kFixedKey), kReadOk);
    EXPECT_EQ(again.store.groupMods().size(), 3u);
}

TEST(ConfigJson, TheLargestListsRoundTrip) {
    Configuration c;
    std::vector<int> all;
    for (int a = 1; a <= 8; ++a)
        all.push_back(a);
    const std::uint8_t id[] = {'A', 'B', 'C', 'D'};
    // Makes a new configuration with all eight module addresses before the lists are filled.
    c.makeNew("Duzy", "", "COM1", id, all);
    // Creates users up to kMaxUsers, and each creation must succeed, so the limit is reached
    // exactly.
    while (c.store.users().size() < TUserStore::kMaxUsers) {
        NewUser u;
        u.surname = "U" + std::to_string(c.store.users().size());
        ASSERT_NE(c.store.createUser(u), nullptr);
    }
    while (c.store.groups().size() < TUserStore::kMaxGroups)
        ASSERT_NE(c.store.addGroup(), nullptr);
    for (std::size_t i = 0; i < Configuration::kMaxExceptions; ++i) {
        auto ex = TRecWyjatek::blank();
        ex.setName("W" + std::to_string(i));
        c.exceptions.push_back(ex);
    }
    // The other exception lists are filled to their maxima with default records.
    c.excSchedules.resize(Configuration::kMaxExcSchedules);
    c.excFrames.resize(Configuration::kMaxExcFrames);
    c.excValues.resize(Configuration::kMaxExceptionValues);
    const auto file = serialize(c);
    // Every list at its maximum must pass the import limits and still give back the same bytes.
    EXPECT_EQ(throughJson(file), file);
}
