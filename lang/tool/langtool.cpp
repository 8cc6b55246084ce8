// vorta-langtool: the build's helper for the language catalogs (a host tool; never installed).
//   vorta-langtool update FILE.ts LANG [ENGLISH.ts]  creates or updates a catalog from the built-in tables:
//       new identifiers come unfinished, removed ones vanish, a changed Polish text turns its translation
//       unfinished; ENGLISH.ts gives the translators' hint (extracomment) of the other languages.
//   vorta-langtool module FILE.qm FLAG.svg|- OUT.c   writes the C source of a language module: the catalog's
//       bytes and the exports; fails when the catalog does not read back, lacks one of its four messages, or
//       a text does not fit the module's code page.
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/sys/codepage.hpp"
#include "core/text/qm_catalog.hpp"
#include "core/text/text_names.hpp"

using namespace vorta;

namespace {

struct TsMessage {
    std::string source, translation, comment;
    bool unfinished = true;
};

// The id-based messages of a .ts file (an absent file gives none).
bool readTs(const std::string& file, std::map<std::string, TsMessage>& out) {
    QFile f(QString::fromStdString(file));
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&f);
    std::string id;
    TsMessage msg;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("message")) {
                id = xml.attributes().value(QLatin1String("id")).toString().toStdString();
                msg = TsMessage{};
            } else if (name == QLatin1String("source")) {
                msg.source = xml.readElementText().toStdString();
            } else if (name == QLatin1String("extracomment")) {
                msg.comment = xml.readElementText().toStdString();
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                msg.unfinished = type == QLatin1String("unfinished") || type == QLatin1String("vanished") ||
                                 type == QLatin1String("obsolete");
                msg.translation = xml.readElementText().toStdString();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && !id.empty()) {
            out[id] = msg;
            id.clear();
        }
    }
    if (xml.hasError()) {
        std::cerr << file << ": " << xml.errorString().toStdString() << "\n";
        return false;
    }
    return true;
}

// The four messages a module describes itself with: Polish source and each language's shipped value.
struct ModuleTexts {
    const char* lang;
    const char* abbreviation;
    const char* name;
    const char* info;
    const char* codePage;
};
constexpr const char* kRestart = "Language version change will be apply after program restart!";
const ModuleTexts kModules[] = {
    {"pl", "PL", "Polski (Polish)",
     "Zmiany wersji językowej zostaną uzwględnione po ponownym uruchomieniu programu!", "1250"},
    {"tr", "TR", "Turkish", kRestart, "1254"},
    {"en", "EN", "English", kRestart, "1252"},
    {"hu", "HU", "Hungary", kRestart, "1250"},
    {"nl", "NL", "Dutch", kRestart, "1252"},
    {"it", "IT", "Italian", kRestart, "1252"},
    {"sk", "SK", "Slovak", kRestart, "1250"},
    {"ru", "RU", "Russian", "Изменение языковой версии произойдет после перезапуска программы!", "1251"},
    {"fr", "FR", "French",
     "Changements de version de langue seront pris en considération après avoir mis en marche de nouveau le "
     "programme!",
     "1252"},
    {"de", "DE", "German", kRestart, "1252"},
    {"es", "Es", "Spanish", kRestart, "1252"},
};

const ModuleTexts* moduleOf(const std::string& lang) {
    for (const auto& m : kModules)
        if (lang == m.lang)
            return &m;
    return nullptr;
}

void writeMessage(QXmlStreamWriter& xml, const std::string& id, const std::string& source,
                  const std::string& comment, const TsMessage* old, const std::string& fresh) {
    xml.writeStartElement(QStringLiteral("message"));
    xml.writeAttribute(QStringLiteral("id"), QString::fromStdString(id));
    xml.writeTextElement(QStringLiteral("source"), QString::fromStdString(source));
    if (!comment.empty())
        xml.writeTextElement(QStringLiteral("extracomment"), QString::fromStdString(comment));
    xml.writeStartElement(QStringLiteral("translation"));
    std::string translation = fresh;
    bool unfinished = fresh.empty();
    if (old != nullptr && !old->translation.empty()) {
        translation = old->translation;
        // A changed Polish text asks the translator to look again. XML reads a line break as LF, so a CR of
        // the Polish text compares as one.
        std::string normalised;
        for (std::size_t i = 0; i < source.size(); ++i)
            if (source[i] != '\r')
                normalised.push_back(source[i]);
            else if (i + 1 >= source.size() || source[i + 1] != '\n')
                normalised.push_back('\n');
        unfinished = old->unfinished || old->source != normalised;
    }
    if (unfinished)
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
    xml.writeCharacters(QString::fromStdString(translation));
    xml.writeEndElement();
    xml.writeEndElement();
}

int update(const std::string& file, const std::string& lang, const std::string& english) {
    const ModuleTexts* module = moduleOf(lang);
    if (module == nullptr || lang == "pl") {
        std::cerr << "unknown language " << lang << "\n";
        return 2;
    }
    std::map<std::string, TsMessage> old, hints;
    if (!readTs(file, old) || (!english.empty() && !readTs(english, hints)))
        return 1;
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::cerr << file << ": cannot write\n";
        return 1;
    }
    QXmlStreamWriter xml(&f);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), QString::fromStdString(lang));
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("pl"));

    const auto find = [](const std::map<std::string, TsMessage>& m,
                         const std::string& id) -> const TsMessage* {
        const auto it = m.find(id);
        return it == m.end() ? nullptr : &it->second;
    };
    xml.writeStartElement(QStringLiteral("context"));
    xml.writeTextElement(QStringLiteral("name"), QStringLiteral("module"));
    const ModuleTexts& pl = kModules[0];
    const std::pair<const char*, std::pair<const char*, const char*>> own[] = {
        {"langSKROT", {pl.abbreviation, module->abbreviation}},
        {"langNAZWA", {pl.name, module->name}},
        {"infoMSG", {pl.info, module->info}},
        {"codePage", {pl.codePage, module->codePage}},
    };
    for (const auto& [id, texts] : own) {
        // The module's own values are fixed: they stay as shipped.
        TsMessage fixed{texts.first, texts.second, "", false};
        writeMessage(xml, id, texts.first, "", &fixed, texts.second);
    }
    xml.writeEndElement();

    for (const auto& area : textAreas()) {
        if (area.entries.empty())
            continue;
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), QString::fromUtf8(area.name));
        for (const auto& e : area.entries) {
            const char* name = textNameOf(e.id);
            if (name == nullptr || e.text == nullptr)
                continue;
            const TsMessage* was = find(old, name);
            std::string comment = was != nullptr ? was->comment : std::string();
            if (const TsMessage* hint = find(hints, name); hint != nullptr && !hint->translation.empty())
                comment = hint->translation;
            writeMessage(xml, name, e.text, comment, was, "");
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return 0;
}

bool readFile(const std::string& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

std::string cBytes(const std::string& bytes) {
    std::ostringstream out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out << static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << ",";
        if (i % 24 == 23)
            out << "\n";
    }
    return out.str();
}

std::string cString(const std::string& text) {
    std::ostringstream out;
    out << "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            out << '\\' << c;
        else if (c == '\n')
            out << "\\n\"\n\"";
        else if (u < 0x20 || u >= 0x7F) {
            char oct[8];
            std::snprintf(oct, sizeof oct, "\\%03o", u);
            out << oct;
        } else
            out << c;
    }
    out << "\"";
    return out.str();
}

int module(const std::string& qmFile, const std::string& flagFile, const std::string& outFile) {
    std::string qm, flag;
    if (!readFile(qmFile, qm)) {
        std::cerr << qmFile << ": cannot read\n";
        return 1;
    }
    if (flagFile != "-" && !readFile(flagFile, flag)) {
        std::cerr << flagFile << ": cannot read\n";
        return 1;
    }
    QmCatalog catalog;
    std::string error;
    if (!catalog.read(std::span(reinterpret_cast<const std::uint8_t*>(qm.data()), qm.size()), error)) {
        std::cerr << qmFile << ": " << error << "\n";
        return 1;
    }
    const std::string* texts[4] = {catalog.findName("langSKROT"), catalog.findName("langNAZWA"),
                                   catalog.findName("infoMSG"), catalog.findName("codePage")};
    for (const auto* t : texts)
        if (t == nullptr || t->empty()) {
            std::cerr << qmFile << ": langSKROT, langNAZWA, infoMSG and codePage must be translated\n";
            return 1;
        }
    CodePage cp{};
    if (!codePageOfNumber(static_cast<unsigned>(std::stoul("0" + *texts[3])), cp)) {
        std::cerr << qmFile << ": unknown code page " << *texts[3] << "\n";
        return 1;
    }
    int faults = 0;
    for (const auto& n : textNames())
        if (const char* t = catalog.find(n.id); t != nullptr && !firstUnfitCharacter(t, cp).empty()) {
            std::cerr << qmFile << ": " << n.name << " does not fit code page " << *texts[3] << " ("
                      << firstUnfitCharacter(t, cp) << ")\n";
            ++faults;
        }
    std::string own[3];
    for (int i = 0; i < 3; ++i) {
        if (!firstUnfitCharacter(*texts[i], cp).empty() || codePageLength(*texts[i], cp) > 255) {
            std::cerr << qmFile << ": a module text does not fit 255 bytes of its code page\n";
            return 1;
        }
        const std::string bytes = fromUtf8(*texts[i], cp);
        own[i] = std::string(1, static_cast<char>(bytes.size())) + bytes;
    }
    if (faults != 0)
        return 1;
    std::ofstream out(outFile, std::ios::binary | std::ios::trunc);
    out << "/* Generated by vorta-langtool from " << cString(qmFile) << "; do not edit. */\n"
        << "#include <stddef.h>\n#include <string.h>\n\n#define EXPORT "
           "__attribute__((visibility(\"default\")))\n\n";
    const char* names[3] = {"langSKROT", "langNAZWA", "infoMSG"};
    for (int i = 0; i < 3; ++i)
        out << "static const unsigned char k_" << names[i] << "[] = {" << cBytes(own[i]) << "};\n"
            << "EXPORT void " << names[i] << "(unsigned char out[256]);\n"
            << "void " << names[i] << "(unsigned char out[256]) { memcpy(out, k_" << names[i] << ", sizeof k_"
            << names[i] << "); }\n\n";
    out << "static const unsigned char k_catalog[] = {\n"
        << cBytes(qm) << "};\n"
        << "EXPORT const unsigned char *vo_lang_catalog(size_t *size);\n"
        << "const unsigned char *vo_lang_catalog(size_t *size) {\n    if (size != NULL)\n"
        << "        *size = sizeof k_catalog;\n    return k_catalog;\n}\n\n"
        << "EXPORT unsigned int vo_lang_code_page(void);\n"
        << "unsigned int vo_lang_code_page(void) { return " << codePageNumber(cp) << "u; }\n\n"
        << "EXPORT const char *vo_lang_flag_svg(void);\n"
        << "const char *vo_lang_flag_svg(void) { return " << (flag.empty() ? "NULL" : cString(flag))
        << "; }\n";
    out.close();
    if (!out) {
        std::cerr << outFile << ": cannot write\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() >= 3 && a[0] == "update")
        return update(a[1], a[2], a.size() >= 4 ? a[3] : std::string());
    if (a.size() == 4 && a[0] == "module")
        return module(a[1], a[2], a[3]);
    std::cerr << "usage: vorta-langtool update FILE.ts LANG [ENGLISH.ts] | module FILE.qm FLAG.svg|- OUT.c\n";
    return 2;
}
