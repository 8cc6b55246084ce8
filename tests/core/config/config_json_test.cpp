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
    EXPECT_EQ(io.readBytes(file, kFixedKey), kReadOk);
    const std::string dumped = configToJson(m, io.lastVersion()).dump();
    if (text != nullptr)
        *text = dumped;
    std::string err;
    auto parsed = Json::parse(dumped, &err);
    EXPECT_TRUE(parsed.has_value()) << err;
    Configuration back;
    EXPECT_TRUE(configFromJson(*parsed, back, err)) << err;
    return serialize(back);
}

} // namespace

TEST(Json, ParsesAndWritesTheValuesItKnows) {
    const auto j =
        Json::parse(R"({"a": [1, -2, true, false, null], "s": "z\u00f3\u0142w \"x\"\n", "o": {}})");
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ(j->find("a")->items()[1].number(), -2);
    EXPECT_EQ(j->find("s")->string(), "z\xC3\xB3\xC5\x82w \"x\"\n");
    const auto again = Json::parse(j->dump());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->dump(-1), j->dump(-1));
    EXPECT_EQ(j->dump(-1), R"({"a":[1,-2,true,false,null],"s":"zółw \"x\"\n","o":{}})");
}

TEST(Json, RefusesBrokenText) {
    const char* cases[] = {"",    "{",        "[1,]",     "{\"a\" 1}",           "1.5",
                           "1e3", "\"abc",    "\"\\x\"",  "\"\\ud800\"",         "[1] 2",
                           "tru", "{\"a\":}", "\"a\tb\"", "99999999999999999999"};
    for (const char* c : cases) {
        std::string err;
        EXPECT_FALSE(Json::parse(c, &err).has_value()) << c;
        EXPECT_FALSE(err.empty()) << c;
    }
    std::string deep(100, '[');
    deep += std::string(100, ']');
    EXPECT_FALSE(Json::parse(deep).has_value());
}

TEST(ConfigJson, ExportOfAWrittenFileImportsToTheSameBytes) {
    Configuration c;
    buildSample(c);
    const auto file = serialize(c);
    std::string text;
    EXPECT_EQ(throughJson(file, &text), file);
    // The records are plain named fields: no raw bytes are needed for what the program itself made.
    EXPECT_EQ(text.find("\"raw\""), std::string::npos) << text.substr(0, 2000);
}

TEST(ConfigJson, NamedFieldsCarryTheRecords) {
    Configuration c;
    buildSample(c);
    const Json j = configToJson(c, "1.0h");
    EXPECT_EQ(j.find("version")->string(), "1.0h");
    EXPECT_EQ(j.find("name")->string(), "Biuro");
    EXPECT_EQ(j.find("description")->string(), "Opis biura");
    EXPECT_EQ(j.find("systemId")->string(), "1234FFFFFFFFFFFFFFFF");
    EXPECT_EQ(j.find("portName")->string(), "COM3");
    const Json& m = j.find("modules")->items()[0];
    for (const char* key : {"address", "name", "description", "serial", "optionsPage", "optionMarks"})
        EXPECT_NE(m.find(key), nullptr) << key;
    EXPECT_EQ(m.find("optionsPage")->string().size(), 528u);
    EXPECT_EQ(m.find("optionMarks")->string().size(), 66u);
    EXPECT_EQ(m.find("name")->string(), "Moduł o adresie 1");
    const Json& u = j.find("users")->items()[1];
    EXPECT_EQ(u.find("surname")->string(), "Kowalski");
    EXPECT_EQ(u.find("card")->string(), "00A1B2C3D4");
    EXPECT_EQ(u.find("code")->string(), "12345");
    for (const char* key : {"id", "firstName", "moduleName", "ledgerNumber", "group", "modules"})
        EXPECT_NE(u.find(key), nullptr) << key;
    const Json& um = u.find("modules")->items()[2];
    EXPECT_EQ(um.find("address")->number(), 5);
    EXPECT_TRUE(um.find("present")->boolean());
    EXPECT_EQ(um.find("state")->number(), TRecUsrMod::kToAdd);
    for (const char* key : {"schedule", "rights", "slot", "entriesLimit"})
        EXPECT_NE(um.find(key), nullptr) << key;
    const Json& g = j.find("groups")->items()[0];
    EXPECT_EQ(g.find("number")->number(), 1);
    EXPECT_EQ(g.find("name")->string(), "Nowa grupa 1");
    EXPECT_NE(g.find("remarks"), nullptr);
}

TEST(ConfigJson, BytesTheFieldsDoNotShowTravelAsRaw) {
    Configuration c;
    buildSample(c);
    auto& u = c.store.users()[1];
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
    EXPECT_NE(text.find("\"raw\""), std::string::npos);
}

TEST(ConfigJson, EditedFieldsChangeTheRecord) {
    Configuration c;
    buildSample(c);
    Json j = configToJson(c, "1.0h");
    j.set("name", "Magazyn");
    Json users = *j.find("users");
    Json& u = users.items()[1];
    u.set("surname", "Wiśniewski");
    u.set("code", "987654");
    Json mods = *u.find("modules");
    mods.items()[0].set("schedule", 12);
    u.set("modules", mods);
    j.set("users", users);
    Configuration back;
    std::string err;
    ASSERT_TRUE(configFromJson(j, back, err)) << err;
    EXPECT_EQ(back.header.name(), "Magazyn");
    const TRecUsr& r = back.store.users()[1];
    EXPECT_EQ(r.surname(), "Wiśniewski");
    EXPECT_EQ(decodeCode(r.code()), "987654");
    EXPECT_EQ(back.store.userModRecord(r.id(), 1)->schedule(), 12);
    EXPECT_EQ(back.moduleByAddress(1)->userRecords().size(), 3u);
}

TEST(ConfigJson, InvalidFormsAreRefusedWithAReason) {
    Configuration c;
    buildSample(c);
    const Json good = configToJson(c, "1.0h");
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
    };
    const Case cases[] = {
        {"not an object", [](Json& j) { j = Json("x"); }},
        {"user id as text",
         [](Json& j) {
             Json u = *j.find("users");
             u.items()[0].set("id", "one");
             j.set("users", u);
         }},
        {"user id 0",
         [](Json& j) {
             Json u = *j.find("users");
             u.items()[0].set("id", 0);
             j.set("users", u);
         }},
        {"module address 0",
         [](Json& j) {
             Json m = *j.find("modules");
             m.items()[0].set("address", 0);
             j.set("modules", m);
         }},
        {"duplicate module",
         [](Json& j) {
             Json m = *j.find("modules");
             m.push(m.items()[0]);
             j.set("modules", m);
         }},
        {"short options page",
         [](Json& j) {
             Json m = *j.find("modules");
             m.items()[0].set("optionsPage", "FF");
             j.set("modules", m);
         }},
        {"raw of the wrong size",
         [](Json& j) {
             Json g = *j.find("groups");
             g.items()[0].set("raw", "00");
             j.set("groups", g);
         }},
        {"name too long", [](Json& j) { j.set("portName", "COM12345"); }},
        {"rights out of range",
         [](Json& j) {
             Json u = *j.find("users");
             Json m = *u.items()[0].find("modules");
             m.items()[0].set("rights", 300);
             u.items()[0].set("modules", m);
             j.set("users", u);
         }},
        {"too many users",
         [](Json& j) {
             Json u = *j.find("users");
             while (u.items().size() <= 1024)
                 u.push(u.items()[0]);
             j.set("users", u);
         }},
    };
    for (const auto& k : cases) {
        Json j = good;
        k.change(j);
        Configuration back;
        std::string err;
        EXPECT_FALSE(configFromJson(j, back, err)) << k.what;
        EXPECT_FALSE(err.empty()) << k.what;
        EXPECT_EQ(back.modules.count(), 0) << k.what;
    }
}
