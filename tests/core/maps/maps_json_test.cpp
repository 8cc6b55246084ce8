// The JSON form: an import of an export writes the same bytes; every value is checked before anything is
// built.
#include <gtest/gtest.h>

#include "core/maps/maps_file.hpp"
#include "core/maps/maps_json.hpp"

using namespace vorta;
using namespace vorta::maps;

namespace {

// Reserved bytes are set in the header, a map and a point, so a byte-equal reimport proves the
// JSON carries them. The map numbers 4 and 9 are given explicitly.
TMaps sample() {
    TMaps maps;
    maps.header.setGongSound("/snd/gong.wav");
    maps.header.reserved()[7] = 0x5A;
    maps.addMap("Parter", "", "/plany/parter.png", 4);
    TMapa* m = maps.addMap("Piętro", "tekst", "/plany/p.svg", 9);
    m->rec.reserved()[1000] = 0x11;
    const std::array<std::uint8_t, 4> serial{0x0A, 0x0B, 0x0C, 0x0D};
    auto p = std::make_unique<TAL_Pnt>();
    // The point is placed at (120, 80) on map 9. Its ends, size and options are filled in by
    // doorPointAt, not set here.
    p->rec = doorPointAt(serial, 9, 120, 80);
    p->rec.setOption(kOptReversed, true);
    p->rec.setReserved16(0x1234);
    p->rec.reserved()[3] = 0x77;
    m->points.push_back(std::move(p));
    auto b = std::make_unique<TWeb_Button>();
    b->rec.setLeft(50);
    b->rec.setTop(60);
    b->rec.setLink("http://kamera.local");
    m->buttons.push_back(std::move(b));
    return maps;
}

Json exported() {
    // The callback turns a serial into a module address: serials ending 0x0D give 3, any other
    // gives 0. The export writes the result as "module".
    return mapsToJson(sample(), [](const std::array<std::uint8_t, 4>& s) { return s[3] == 0x0D ? 3 : 0; });
}

} // namespace

TEST(MapsJson, ExportShowsEveryValueAndImportWritesTheSameBytes) {
    const Json j = exported();
    // The one point is on the second map.
    const Json& point = j["maps"][1]["points"][0];
    EXPECT_EQ(point["serial"], "0a0b0c0d");
    EXPECT_EQ(point["module"], 3);
    EXPECT_EQ(point["icon"], Json::array({120, 80}));
    EXPECT_EQ(point["end1"], Json::array({105, 60}));
    EXPECT_EQ(point["size"], Json::array({60, 80}));
    EXPECT_EQ(point["options"], Json::parse("[1,1,1,1,0,1,1,1,1,0,0,1]"));
    EXPECT_EQ(point["reserved"], 0x1234);
    EXPECT_TRUE(point.contains("reservedBytes"));
    // Map 0, whose reserved bytes were never touched, has no "reserved" key. Map 1, with byte 1000
    // set, has one.
    EXPECT_FALSE(j["maps"][0].contains("reserved"));
    EXPECT_EQ(j["maps"][1]["webButtons"][0]["link"], "http://kamera.local");
    TMaps back;
    std::string error;
    ASSERT_TRUE(mapsFromJson(j, back, error)) << error;
    // Comparing encoded files shows the export and import together keep every byte, reserved areas
    // included.
    EXPECT_EQ(encodeMaps(back), encodeMaps(sample()));
    // "module" is told, not read back.
    Json other = j;
    // Changing "module" to an address no serial gives leaves the imported bytes unchanged.
    other["maps"][1]["points"][0]["module"] = 200;
    ASSERT_TRUE(mapsFromJson(other, back, error)) << error;
    EXPECT_EQ(encodeMaps(back), encodeMaps(sample()));
}

TEST(MapsJson, AMapWithoutNumberGetsTheNextFreeOneNeverOneAskedForLater) {
    // Map b asks for no number and sits between 5 and 6. It gets 7, not 6, because c asks for 6
    // later in the list.
    const Json j = Json::parse(R"({"maps": [{"name": "a", "number": 5, "points": []},
                                            {"name": "b", "points": []},
                                            {"name": "c", "number": 6, "points": []}]})");
    TMaps maps;
    std::string error;
    ASSERT_TRUE(mapsFromJson(j, maps, error)) << error;
    EXPECT_EQ(maps.maps[1]->number(), 7);
}

TEST(MapsJson, EveryValueIsCheckedAndNothingIsTakenFromAFailedImport) {
    struct Case {
        const char* change; // a JSON patch applied to the export
        const char* path;   // the path named in the sentence
    };
    // Each patch breaks one value: a three-byte serial, an option of 256, eleven options, a
    // one-number icon, reserved 65536, a number already used by map 0, a number above 65535,
    // Cyrillic text, a 65-character name, a non-number coordinate, a map reserved area of the
    // wrong form, a sound path outside the code page, and no maps at all.
    const Case cases[] = {
        {R"([{"op":"replace","path":"/maps/1/points/0/serial","value":"0a0b0c"}])",
         "maps[1].points[0].serial"},
        {R"([{"op":"replace","path":"/maps/1/points/0/options/2","value":256}])",
         "maps[1].points[0].options[2]"},
        {R"([{"op":"remove","path":"/maps/1/points/0/options/11"}])", "maps[1].points[0].options"},
        {R"([{"op":"replace","path":"/maps/1/points/0/icon","value":[1]}])", "maps[1].points[0].icon"},
        {R"([{"op":"replace","path":"/maps/1/points/0/reserved","value":65536}])",
         "maps[1].points[0].reserved"},
        {R"([{"op":"replace","path":"/maps/1/number","value":4}])", "maps[1].number"},
        {R"([{"op":"replace","path":"/maps/1/number","value":70000}])", "maps[1].number"},
        {R"([{"op":"replace","path":"/maps/0/name","value":"Карта"}])", "maps[0].name"},
        {R"([{"op":"replace","path":"/maps/0/name","value":"12345678901234567890123456789012345678901234567890123456789012345"}])",
         "maps[0].name"},
        {R"([{"op":"replace","path":"/maps/1/webButtons/0/left","value":"x"}])",
         "maps[1].webButtons[0].left"},
        {R"([{"op":"replace","path":"/maps/1/reserved","value":"00"}])", "maps[1].reserved"},
        {R"([{"op":"replace","path":"/gongSound","value":"/dźwięki/Звук.wav"}])", "gongSound"},
        {R"([{"op":"remove","path":"/maps"}])", "maps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Each patch is applied to a fresh export, so the cases do not build on one another.
        const Json j = exported().patch(Json::parse(c.change));
        TMaps maps;
        // A map loaded before the import must be the only one left after the failure, so a failed
        // import does not touch the set.
        maps.addMap("stays", "", "");
        std::string error;
        EXPECT_FALSE(mapsFromJson(j, maps, error));
        // rfind at position 0 checks that the error starts with the JSON path of the bad value.
        EXPECT_EQ(error.rfind(c.path, 0), 0u) << error;
        ASSERT_EQ(maps.maps.size(), 1u);
        EXPECT_EQ(maps.maps[0]->name(), "stays");
    }
}
