// The .qm reader: agreement with Qt's own QTranslator on a catalog lrelease compiled, and broken input.
#include <QTranslator>

#include <cstdint>
#include <vector>

#include "core/text/ids_app.hpp"
#include "core/text/qm_catalog.hpp"
#include "core/text/text_names.hpp"
#include "tests/lang/fixtures.hpp"

using namespace vorta;
using namespace vorta::test;

namespace {

// A TS source with Cyrillic text, a quoted placeholder followed by a character outside the Basic
// Multilingual Plane (a surrogate pair in UTF-16), an unfinished message, and a module-information
// name.
const char* kTs = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="pl">
<context><name>app</name>
<message id="kMenuFile"><source>Plik</source><translation>Файл</translation></message>
<message id="kOpen"><source>Otwórz</source><translation>Открыть &quot;%s&quot; 😀</translation></message>
<message id="kSave"><source>Zapisz</source><translation type="unfinished">Сохр</translation></message>
<message id="langSKROT"><source>PL</source><translation>RU</translation></message>
</context>
</TS>
)";

// Copies the string's bytes into the vector form that read() takes.
std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// A catalog written byte by byte: magic, one hash entry and one message with the given translation field.
std::vector<std::uint8_t> handMade(const std::vector<std::uint8_t>& translationField,
                                   std::uint32_t hashLen = 8, std::uint32_t messagesLen = 0) {
    // Appends x big-endian: the shifts 24, 16, 8 and 0 write the most significant byte first.
    const auto u32 = [](std::vector<std::uint8_t>& v, std::uint32_t x) {
        for (int s = 24; s >= 0; s -= 8)
            v.push_back(static_cast<std::uint8_t>(x >> s));
    };
    std::vector<std::uint8_t> msg = {3};
    msg.insert(msg.end(), translationField.begin(), translationField.end());
    msg.push_back(1);
    std::vector<std::uint8_t> out = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                     0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};
    out.push_back(0x42);
    // The default 8 equals the one entry written next, two 32-bit words. 7 is not a whole entry,
    // and 0x7FFFFFF0 runs past the end of the data.
    u32(out, hashLen);
    u32(out, qmHash("kMenuFile"));
    u32(out, 0);
    out.push_back(0x69);
    // 0 means the real message size; any other value overrides it, as 0xFFFFFFFF does to claim
    // messages that run past the end.
    u32(out, messagesLen != 0 ? messagesLen : static_cast<std::uint32_t>(msg.size()));
    out.insert(out.end(), msg.begin(), msg.end());
    return out;
}

} // namespace

TEST(QmReader, ReadsWhatLreleaseWroteAsQTranslatorDoes) {
    ScratchDir dir;
    writeFile(dir.path() / "t.ts", kTs);
    ASSERT_TRUE(lrelease(dir.path() / "t.ts", dir.path() / "t.qm"));
    const std::string qm = readFile(dir.path() / "t.qm");
    QmCatalog catalog;
    std::string error;
    ASSERT_TRUE(catalog.read(bytesOf(qm), error)) << error;
    QTranslator qt;
    ASSERT_TRUE(qt.load(QString::fromStdString((dir.path() / "t.qm").string())));
    for (const char* name : {"kMenuFile", "kOpen", "kSave"}) {
        TextId id = 0;
        ASSERT_TRUE(textIdOfName(name, id));
        // Looked up with an empty context and the identifier's name. For the unfinished kSave both
        // readers give nothing, since a null from ours is compared as an empty QString.
        const QString theirs = qt.translate("", name);
        const char* ours = catalog.find(id);
        EXPECT_EQ(ours != nullptr ? QString::fromUtf8(ours) : QString(), theirs) << name;
    }
    // Keyed by name: the numbers the program gives its identifiers are not in the file at all.
    EXPECT_STREQ(catalog.find(txt::kMenuFile), "Файл");
    EXPECT_STREQ(catalog.find(txt::kOpen), "Открыть \"%s\" 😀");
    EXPECT_EQ(catalog.find(txt::kSave), nullptr); // unfinished: left out, Polish shows
    ASSERT_NE(catalog.findName("langSKROT"), nullptr);
    EXPECT_EQ(*catalog.findName("langSKROT"), "RU");
    EXPECT_EQ(catalog.language(), "ru");
    // The Russian plural rule, checked on three counts: 21 gives form 0, 22 gives form 1 and 25
    // gives form 2.
    EXPECT_EQ(catalog.pluralForm(21), 0);
    EXPECT_EQ(catalog.pluralForm(22), 1);
    EXPECT_EQ(catalog.pluralForm(25), 2);
}

TEST(QmReader, BrokenInputIsRefusedWithoutReadingPastTheEnd) {
    // A length of 4 bytes followed by two UTF-16 big-endian units, 'O' and 'K'.
    const std::vector<std::uint8_t> good = handMade({0, 0, 0, 4, 0, 'O', 0, 'K'});
    QmCatalog catalog;
    std::string error;
    ASSERT_TRUE(catalog.read(good, error)) << error;
    ASSERT_STREQ(catalog.find(txt::kMenuFile), "OK");

    std::vector<std::uint8_t> wrongMagic = good;
    // Flips one byte of the leading 16-byte magic.
    wrongMagic[3] ^= 0xFF;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Every case below changes one thing relative to good: a length claims 40 bytes where only 4
    // follow, a length of 3 leaves half a UTF-16 unit, and 0xD800 is a high surrogate with no low
    // surrogate after it.
    const Case cases[] = {
        {"empty", {}},
        {"wrong magic", wrongMagic},
        {"hash table past the end", handMade({0, 0, 0, 4, 0, 'O', 0, 'K'}, 0x7FFFFFF0)},
        {"hash table not of whole entries", handMade({0, 0, 0, 4, 0, 'O', 0, 'K'}, 7)},
        {"messages past the end", handMade({0, 0, 0, 4, 0, 'O', 0, 'K'}, 8, 0xFFFFFFFF)},
        {"text length past the end", handMade({0, 0, 0, 40, 0, 'O', 0, 'K'})},
        {"odd UTF-16", handMade({0, 0, 0, 3, 0, 'O', 0})},
        {"lone surrogate", handMade({0, 0, 0, 2, 0xD8, 0x00})},
    };
    for (const auto& c : cases) {
        QmCatalog broken;
        EXPECT_FALSE(broken.read(c.bytes, error)) << c.what;
        // A failed read must leave no partial text behind.
        EXPECT_EQ(broken.find(txt::kMenuFile), nullptr) << c.what;
    }
    // Every cut of a good catalog: refused, or read without a text it does not hold whole.
    for (std::size_t n = 0; n < good.size(); ++n) {
        QmCatalog cut;
        // n runs from 0 up to one byte short of the whole, so each prefix lacks at least the last
        // byte and is expected to be refused.
        const std::vector<std::uint8_t> part(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(cut.read(part, error)) << n;
    }
}
