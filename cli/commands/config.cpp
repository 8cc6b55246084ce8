// vorta config new | info | export | import: configuration files from the command line.
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/commands/command.hpp"
#include "cli/commands/output_file.hpp"
#include "cli/commands/schedules_common.hpp"
#include "cli/commands/terminal_text.hpp"
#include "core/config/config_json.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/records/field_text.hpp"
#include "core/site/site_texts.hpp"
#include "core/sys/codepage.hpp"
#include "core/sys/file_lock.hpp"
#include "core/sys/json.hpp"
#include "core/sys/safe_file.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/text.hpp"

namespace vorta::cli {

namespace {

constexpr const char* kConfigUsage = "usage: vorta config new F.kkd --name N --id ID [--description D] "
                                     "[--port COM3] [--modules 1,2,5] [--key K]\n"
                                     "       vorta config set F.kkd [--id ID] [--name N] [--description D] "
                                     "[--port P] [--key K]\n"
                                     "       vorta config info F.kkd [--key K] [--json]\n"
                                     "       vorta config export F.kkd [--key K] [-o F.json]\n"
                                     "       vorta config import F.json -o F.kkd [--key K]\n";

struct Options {
    std::string file;
    std::string name, id, description, port = "COM1", modules, output;
    std::string key{kFixedKey};
    bool json = false;
    bool nameGiven = false, idGiven = false, descriptionGiven = false, portGiven = false;
};

bool parseOptions(const Args& args, Options& o) {
    if (args.size() < 2)
        return false;
    o.file = args[1];
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--json")
            o.json = true;
        else if (a == "--name" && hasValue) {
            o.name = args[++i];
            o.nameGiven = true;
        } else if (a == "--id" && hasValue) {
            o.id = args[++i];
            o.idGiven = true;
        } else if (a == "--description" && hasValue) {
            o.description = args[++i];
            o.descriptionGiven = true;
        } else if (a == "--port" && hasValue) {
            o.port = args[++i];
            o.portGiven = true;
        } else if (a == "--modules" && hasValue)
            o.modules = args[++i];
        else if (a == "--key" && hasValue)
            o.key = args[++i];
        else if (a == "-o" && hasValue)
            o.output = args[++i];
        else
            return false;
    }
    return true;
}

/// Takes the lock of a configuration file for a command that reads and writes it; false with the
/// sentence said when another writer holds it or it cannot be made.
bool takeLock(FileLock& lock, const std::string& path, std::ostream& err) {
    switch (lock.take(path, LockHolder::Use::Save)) {
    case FileLock::Result::Taken:
        return true;
    case FileLock::Result::Held:
        err << "vorta config: " << lockSentence(path, lock.holder()) << "\n";
        return false;
    case FileLock::Result::Failed:
        break;
    }
    ReplaceTarget target;
    if (resolveTarget(path, target) == TargetCheck::NoFolder)
        err << "vorta config: cannot write " << path << ": its folder does not exist.\n";
    else
        err << "vorta config: cannot write " << path << ": its lock file "
            << FileLock::lockPathOf(path).string() << " cannot be made.\n";
    return false;
}

std::function<void()>& saveGate() {
    static std::function<void()> gate;
    return gate;
}

/// Saves c to path; the lock is the command's own when it holds one.
bool save(Configuration& c, const std::string& path, const std::string& key, FileLock* lock,
          std::ostream& err) {
    TFileIO io(c);
    io.heldLock = lock;
    io.onLocked = saveGate();
    if (io.write(path, key)) {
        warnMissingBackup("vorta config", path, io, err);
        return true;
    }
    err << "vorta config: "
        << saveFailureSentence(path, io.lastWriteProblem(), io.lockHolder(), io.checkWritable()) << "\n";
    return false;
}

int load(const Options& o, Configuration& c, std::string& version, std::ostream& err,
         std::uint64_t* extraBytes = nullptr) {
    if (!isUsableKey(o.key) || o.key.empty()) {
        err << "vorta config: the key must have at least two characters.\n";
        return 2;
    }
    TFileIO io(c);
    const int r = io.read(o.file, o.key);
    if (r != kReadOk) {
        err << "vorta config: " << readFailureSentence(r, io.lastReadDetail(), o.file) << "\n";
        return 1;
    }
    version = io.lastVersion();
    if (extraBytes != nullptr)
        *extraBytes = io.lastReadDetail().extraBytes;
    return 0;
}

bool parseModules(const std::string& text, std::vector<int>& out) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto comma = text.find(',', pos);
        const std::string part =
            text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        int v = 0;
        const auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        if (ec != std::errc() || p != part.data() + part.size() || v < 1 || v > 255)
            return false;
        if (std::find(out.begin(), out.end(), v) != out.end())
            return false;
        out.push_back(v);
        if (comma == std::string::npos)
            break;
        pos = comma + 1;
    }
    return true;
}

/// The identifier as typed (--id): 4 to 10 hexadecimal digits; the windows' message otherwise.
bool takeIdentifier(const std::string& text, SystemIdBytes& id, std::ostream& err) {
    const auto typed = typedIdentifier(text);
    if (!typed) {
        err << "vorta config: " << tr(txt::kEnterValidId)
            << " (--id: 4 to 10 hexadecimal digits, stored as typed in upper case)\n";
        return false;
    }
    id = *typed;
    return true;
}

bool checkTexts(const Options& o, std::ostream& err) {
    if (o.nameGiven && o.name.empty()) {
        err << "vorta config: the system name must have 1 to 64 characters (--name).\n";
        return false;
    }
    if (o.port.empty()) {
        err << "vorta config: the port name must have 1 to 5 characters (for example COM3).\n";
        return false;
    }
    // The message every editor and import gives for text the file cannot keep.
    const struct {
        const char* option;
        const std::string* text;
        std::size_t chars;
    } fields[] = {{"--name", &o.name, 64}, {"--description", &o.description, 128}, {"--port", &o.port, 5}};
    for (const auto& f : fields)
        if (const std::string refusal = fieldTextRefusal(f.option, *f.text, f.chars); !refusal.empty()) {
            err << "vorta config: " << terminalText(refusal) << "\n";
            return false;
        }
    return true;
}

/// The identifier text for people: as typed, or the bytes when they are no such text.
std::string identifierShown(std::span<const std::uint8_t> id) {
    const std::string text = identifierText(id);
    return text.size() >= kSystemIdMinDigits ? text : "(bytes " + toHexDigits(id) + ")";
}

void warnIdentifier(const Configuration& c, const std::string& file, std::ostream& err) {
    if (identifierValidForLink(c.header.systemId()))
        return;
    err << "vorta config: warning: the system identifier " << identifierShown(c.header.systemId())
        << " does not begin with four letters or digits, so VortaLight will not open the link with this "
        << "configuration; mend it with \"vorta config set " << file << " --id ID\".\n";
}

int runNew(const Options& o, std::ostream& out, std::ostream& err) {
    if (!o.nameGiven) {
        err << "vorta config: the system name must have 1 to 64 characters (--name).\n";
        return 2;
    }
    SystemIdBytes id{};
    if (!checkTexts(o, err) || !takeIdentifier(o.id, id, err))
        return 2;
    std::vector<int> modules;
    if (!parseModules(o.modules, modules)) {
        err << "vorta config: --modules takes different addresses 1..255 separated by commas.\n";
        return 2;
    }
    if (!isUsableKey(o.key) || o.key.empty()) {
        err << "vorta config: the key must have at least two characters.\n";
        return 2;
    }
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(o.file, ec))) {
        err << "vorta config: " << o.file << " already exists; choose another name.\n";
        return 1;
    }
    FileLock lock;
    if (!takeLock(lock, o.file, err))
        return 1;
    if (std::filesystem::exists(std::filesystem::symlink_status(o.file, ec))) {
        err << "vorta config: " << o.file << " already exists; choose another name.\n";
        return 1;
    }
    Configuration c;
    c.makeNew(o.name, o.description, o.port, id, modules);
    if (!save(c, o.file, o.key, &lock, err))
        return 1;
    out << o.file << ": " << c.modules.count() << " modules, " << c.store.users().size() << " users\n";
    return 0;
}

int runSet(const Options& o, std::ostream& out, std::ostream& err) {
    if (!o.nameGiven && !o.idGiven && !o.descriptionGiven && !o.portGiven) {
        err << "vorta config set: nothing to change (give --id, --name, --description or --port).\n";
        return 2;
    }
    SystemIdBytes id{};
    if (!checkTexts(o, err) || (o.idGiven && !takeIdentifier(o.id, id, err)))
        return 2;
    // Held from the read to the write, so no other save falls between them.
    FileLock lock;
    if (!takeLock(lock, o.file, err))
        return 1;
    Configuration c;
    std::string version;
    if (int r = load(o, c, version, err); r != 0)
        return r;
    if (o.nameGiven)
        c.header.setName(o.name);
    if (o.descriptionGiven)
        c.header.setDescription(o.description);
    if (o.portGiven)
        c.header.setPortName(o.port);
    if (o.idGiven)
        std::copy(id.begin(), id.end(), c.header.systemId().begin());
    if (!save(c, o.file, o.key, &lock, err))
        return 1;
    out << o.file << ": changed (system identifier " << identifierShown(c.header.systemId()) << ")\n";
    warnIdentifier(c, o.file, err);
    return 0;
}

int runInfo(const Options& o, std::ostream& out, std::ostream& err) {
    Configuration c;
    std::string version;
    std::uint64_t extra = 0;
    if (int r = load(o, c, version, err, &extra); r != 0)
        return r;
    std::size_t present = 0;
    for (const auto& r : c.store.userMods())
        present += r.present() ? 1 : 0;
    if (o.json) {
        Json j = Json::object();
        j["version"] = version;
        j["name"] = c.header.name();
        j["description"] = c.header.description();
        j["systemId"] = toHexDigits(c.header.systemId());
        j["systemIdText"] = identifierText(c.header.systemId());
        j["systemIdOpensLink"] = identifierValidForLink(c.header.systemId());
        j["portName"] = c.header.portName();
        Json mods = Json::array();
        for (const TKloc* k : c.modules.byAddress())
            mods.push_back({{"address", k->address()}, {"name", k->record().name()}});
        j["modules"] = std::move(mods);
        j["users"] = c.store.users().size();
        j["groups"] = c.store.groups().size();
        j["userAssignmentsPresent"] = present;
        j["exceptions"] = c.exceptions.size();
        j["extraBytes"] = extra;
        out << dumpJson(j) << "\n";
        return 0;
    }
    out << "version:     " << version << "\n"
        << "name:        " << c.header.name() << "\n"
        << "description: " << c.header.description() << "\n"
        << "system id:   " << identifierShown(c.header.systemId()) << "\n"
        << "port:        " << c.header.portName() << "\n"
        << "modules:     " << c.modules.count() << "\n";
    for (const TKloc* k : c.modules.byAddress())
        out << "  " << k->address() << "  " << k->record().name() << "\n";
    out << "users:       " << c.store.users().size() << " (" << present << " module assignments present)\n"
        << "groups:      " << c.store.groups().size() << "\n"
        << "exceptions:  " << c.exceptions.size() << "\n";
    if (extra > 0)
        out << "extra bytes: " << extra << " after the last block (not read)\n";
    warnIdentifier(c, o.file, err);
    return 0;
}

int runExport(const Options& o, std::ostream& out, std::ostream& err) {
    Configuration c;
    std::string version;
    if (int r = load(o, c, version, err); r != 0)
        return r;
    const std::string text = dumpJson(configToJson(c, version)) + "\n";
    if (o.output.empty()) {
        out << text;
        return 0;
    }
    if (sameFile(o.file, o.output)) {
        err << "vorta config: the output " << o.output << " is the configuration file itself.\n";
        return 1;
    }
    const std::filesystem::path inputs[] = {o.file};
    if (const ReplaceProblem p = replaceFileContents(o.output, text, inputs); p != ReplaceProblem::None) {
        err << "vorta config: " << outputRefusal(o.output, p) << "\n";
        return 1;
    }
    return 0;
}

int runImport(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.output.empty()) {
        err << kConfigUsage;
        return 2;
    }
    if (!isUsableKey(o.key) || o.key.empty()) {
        err << "vorta config: the key must have at least two characters.\n";
        return 2;
    }
    std::ifstream in(o.file, std::ios::binary);
    if (!in) {
        err << "vorta config: cannot open " << o.file << ".\n";
        return 1;
    }
    if (sameFile(o.file, o.output)) {
        err << "vorta config: the output " << o.output << " is the JSON file itself.\n";
        return 1;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string perr;
    Json json;
    if (!parseJson(ss.str(), json, perr)) {
        err << "vorta config: " << o.file << " is not valid JSON (" << perr << ").\n";
        return 1;
    }
    Configuration c;
    if (!configFromJson(json, c, perr)) {
        err << "vorta config: " << o.file << " is not a valid configuration (" << perr << ").\n";
        return 1;
    }
    if (!save(c, o.output, o.key, nullptr, err))
        return 1;
    out << o.output << ": " << c.modules.count() << " modules, " << c.store.users().size() << " users\n";
    return 0;
}

} // namespace

void setConfigSaveGate(std::function<void()> gate) { saveGate() = std::move(gate); }

int runConfig(const Args& args, std::ostream& out, std::ostream& err) {
    Options o;
    if (args.empty() || !parseOptions(args, o)) {
        err << kConfigUsage;
        return 2;
    }
    const std::string& sub = args[0];
    if (sub == "new")
        return runNew(o, out, err);
    if (sub == "set")
        return runSet(o, out, err);
    if (sub == "info")
        return runInfo(o, out, err);
    if (sub == "export")
        return runExport(o, out, err);
    if (sub == "import")
        return runImport(o, out, err);
    err << kConfigUsage;
    return 2;
}

} // namespace vorta::cli
