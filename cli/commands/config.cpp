// vorta config new | info | export | import: configuration files from the command line.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "cli/commands/command.hpp"
#include "cli/commands/output_file.hpp"
#include "cli/commands/say.hpp"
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
#include "core/text/ids_tool.hpp"
#include "core/text/text.hpp"

namespace vorta::cli {

namespace {

// Handles the config subcommands new, set, info, export and import for configuration files.
// runConfig checks the subcommand and that a FILE is present, and parseOptions fills one Options
// record, accepting only the options that optionAllowed lists for that form. One run function then
// does the work. new and set hold a FileLock from their existence check or read until the save,
// and they pass it to TFileIO through save(); saveGate's hook runs once that lock is held. Input
// that is wrong before any file is touched gives exit code 2, file, lock and save failures give 1,
// and success gives 0.
struct Options {
    std::string file;
    // port starts as "COM1", so new works without --port, and checkTexts still checks it.
    std::string name, id, description, port = "COM1", modules, output;
    std::string key{kFixedKey};
    bool json = false;
    // These flags tell an option given with an empty value apart from one not given at all. Only
    // set relies on them for port, id and description.
    bool nameGiven = false, idGiven = false, descriptionGiven = false, portGiven = false;
    std::optional<std::string> alarmSound;
    std::optional<bool> popupAlarms, soundAlarms;
};

/// "on" or "off"; nothing otherwise.
std::optional<bool> onOff(const std::string& v) {
    // Matching is exact: "On" or "ON" give nothing, and the caller reports that as an error.
    if (v == "on")
        return true;
    if (v == "off")
        return false;
    return std::nullopt;
}

/// The options of each form, as its usage lists them.
bool optionAllowed(const std::string& sub, const std::string& option) {
    // A subcommand missing from this table allows no option. --json is accepted only by info.
    static const std::pair<const char*, std::vector<std::string>> kAllowed[] = {
        {"new", {"--name", "--id", "--description", "--port", "--modules", "--key"}},
        {"set",
         {"--id", "--name", "--description", "--port", "--key", "--alarm-sound", "--popup-alarms",
          "--sound-alarms"}},
        {"info", {"--key", "--json"}},
        {"export", {"--key", "-o"}},
        {"import", {"-o", "--key"}},
    };
    for (const auto& [name, options] : kAllowed)
        if (sub == name)
            return std::find(options.begin(), options.end(), option) != options.end();
    return false;
}

/// The options after "config SUB FILE"; false with the sentence naming the first one that is unknown to
/// the form, lacks its value or has a wrong one.
bool parseOptions(const Args& args, Options& o, std::string& error) {
    // The caller guarantees args[0] is a known subcommand and that args[1] exists.
    const std::string& sub = args[0];
    o.file = args[1];
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        // Every option except --json takes the next argument as its value, even when that argument
        // begins with "-". So "--name --id" sets the name to "--id", and a repeated option keeps
        // its last value.
        if (!optionAllowed(sub, a) || (a != "--json" && !hasValue)) {
            error = trf(txt::kToolUnknownOrIncomplete, {a});
            return false;
        }
        if (a == "--json")
            o.json = true;
        else if (a == "--name") {
            o.name = args[++i];
            o.nameGiven = true;
        } else if (a == "--id") {
            o.id = args[++i];
            o.idGiven = true;
        } else if (a == "--description") {
            o.description = args[++i];
            o.descriptionGiven = true;
        } else if (a == "--port") {
            o.port = args[++i];
            o.portGiven = true;
        } else if (a == "--modules")
            o.modules = args[++i];
        else if (a == "--key")
            o.key = args[++i];
        else if (a == "-o")
            o.output = args[++i];
        else if (a == "--alarm-sound")
            o.alarmSound = args[++i];
        else {
            // Only --popup-alarms and --sound-alarms reach this point. Example: "--popup-alarms
            // yes" fails with the on/off sentence that names the option.
            const auto v = onOff(args[++i]);
            if (!v) {
                error = trf(txt::kToolOnOffWords, {a});
                return false;
            }
            (a == "--popup-alarms" ? o.popupAlarms : o.soundAlarms) = *v;
        }
    }
    return true;
}

/// Takes the lock of a configuration file for a command that reads and writes it; false with the
/// sentence said when another writer holds it or it cannot be made.
/// "vorta config: <sentence>" on err.
void refuse(std::ostream& err, const std::string& sentence) {
    Say(err) << "vorta config: " << sentence << '\n';
}

// When the lock is held by someone else, the sentence names the holder. When it could not be made,
// resolveTarget decides between "no such folder" and a sentence naming the lock file's path.
bool takeLock(FileLock& lock, const std::string& path, std::ostream& err) {
    switch (lock.take(path, LockHolder::Use::Save)) {
    case FileLock::Result::Taken:
        return true;
    case FileLock::Result::Held:
        refuse(err, lockSentence(path, lock.holder()));
        return false;
    case FileLock::Result::Failed:
        break;
    }
    ReplaceTarget target;
    if (resolveTarget(path, target) == TargetCheck::NoFolder)
        refuse(err, trf(txt::kToolSaveNoFolder, {path}));
    else
        refuse(err, trf(txt::kToolSaveLockFile, {path, FileLock::lockPathOf(path).string()}));
    return false;
}

std::function<void()>& saveGate() {
    // The gate is a function-local static, so it is empty until setConfigSaveGate sets it; an
    // empty gate is stored in onLocked as it is.
    static std::function<void()> gate;
    return gate;
}

/// Saves c to path; the lock is the command's own when it holds one.
bool save(Configuration& c, const std::string& path, const std::string& key, FileLock* lock,
          std::ostream& err) {
    TFileIO io(c);
    // With a lock given, TFileIO uses the command's own lock; import passes nullptr here.
    io.heldLock = lock;
    io.onLocked = saveGate();
    if (io.write(path, key)) {
        // The save still counts as done even if warnMissingBackup prints a warning.
        warnMissingBackup("vorta config", path, io, err);
        return true;
    }
    refuse(err, saveFailureSentence(path, io.lastWriteProblem(), io.lockHolder(), io.checkWritable()));
    return false;
}

int load(const Options& o, Configuration& c, std::string& version, std::ostream& err,
         std::uint64_t* extraBytes = nullptr) {
    // The key is checked before the file is opened, so a bad key gives exit code 2 and a failed
    // read gives 1. The caller passes this code through unchanged.
    if (!isUsableKey(o.key) || o.key.empty()) {
        refuse(err, tr(txt::kToolKeyTooShort));
        return 2;
    }
    TFileIO io(c);
    const int r = io.read(o.file, o.key);
    if (r != kReadOk) {
        refuse(err, readFailureSentence(r, io.lastReadDetail(), o.file));
        return 1;
    }
    version = io.lastVersion();
    if (extraBytes != nullptr)
        *extraBytes = io.lastReadDetail().extraBytes;
    return 0;
}

// Parses a comma-separated list of distinct numbers from 1 to 255, with no spaces and no sign. An
// empty text gives an empty list, and "1," is accepted as {1}. "1,,2" fails on the empty part, and
// "3,7,3" fails on the repeated 3.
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
        refuse(err, tr(txt::kToolIdTyped));
        return false;
    }
    id = *typed;
    return true;
}

bool checkTexts(const Options& o, std::ostream& err) {
    // An empty name is refused only when --name was given. The port is always checked, because it
    // has a default.
    if (o.nameGiven && o.name.empty()) {
        refuse(err, tr(txt::kToolNameLength));
        return false;
    }
    if (o.port.empty()) {
        refuse(err, tr(txt::kToolPortNameLength));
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
            refuse(err, refusal);
            return false;
        }
    return true;
}

/// The identifier text for people: as typed, or the bytes when they are no such text.
std::string identifierShown(std::span<const std::uint8_t> id) {
    const std::string text = identifierText(id);
    // When the identifier's text is shorter than kSystemIdMinDigits, the raw bytes are shown in
    // hex instead.
    return text.size() >= kSystemIdMinDigits ? text : trf(txt::kToolIdAsBytes, {toHexDigits(id)});
}

void warnIdentifier(const Configuration& c, const std::string& file, std::ostream& err) {
    // Only prints a warning: neither set nor info changes its exit code because of it.
    if (identifierValidForLink(c.header.systemId()))
        return;
    refuse(err, trf(txt::kToolIdNoLink, {identifierShown(c.header.systemId()), file}));
}

/// The characters of a UTF-8 text.
std::size_t characterCount(const std::string& s) {
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx). Example: "żółw" is 7
    // bytes but counts as 4 characters.
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

/// "3 moduły, 1 użytkownik".
std::string countsText(const Configuration& c) {
    const auto modules = static_cast<long long>(c.modules.count());
    const auto users = static_cast<long long>(c.store.users().size());
    // trn chooses the plural form from the count, which is passed both as that selector and as the
    // inserted number.
    return trn(txt::kToolModulesCount, modules, {modules}) + ", " + trn(txt::kToolUsersCount, users, {users});
}

int runNew(const Options& o, std::ostream& out, std::ostream& err) {
    if (!o.nameGiven) {
        refuse(err, tr(txt::kToolNameLength));
        return 2;
    }
    SystemIdBytes id{};
    // Name, identifier, modules and key are all checked before the filesystem is touched, so every
    // one of these errors gives exit code 2.
    if (!checkTexts(o, err) || !takeIdentifier(o.id, id, err))
        return 2;
    std::vector<int> modules;
    if (!parseModules(o.modules, modules)) {
        refuse(err, tr(txt::kToolModulesDistinct));
        return 2;
    }
    if (!isUsableKey(o.key) || o.key.empty()) {
        refuse(err, tr(txt::kToolKeyTooShort));
        return 2;
    }
    std::error_code ec;
    // symlink_status makes a dangling symbolic link count as an existing file, so new never writes
    // through one.
    if (std::filesystem::exists(std::filesystem::symlink_status(o.file, ec))) {
        refuse(err, trf(txt::kToolFileExists, {o.file}));
        return 1;
    }
    FileLock lock;
    if (!takeLock(lock, o.file, err))
        return 1;
    // Checked again under the lock, because another writer may have created the file between the
    // first check and taking the lock.
    if (std::filesystem::exists(std::filesystem::symlink_status(o.file, ec))) {
        refuse(err, trf(txt::kToolFileExists, {o.file}));
        return 1;
    }
    Configuration c;
    c.makeNew(o.name, o.description, o.port, id, modules);
    if (!save(c, o.file, o.key, &lock, err))
        return 1;
    Say(out) << o.file << ": " << countsText(c) << '\n';
    return 0;
}

int runSet(const Options& o, std::ostream& out, std::ostream& err) {
    // At least one change must be asked for; otherwise nothing is read or written.
    if (!o.nameGiven && !o.idGiven && !o.descriptionGiven && !o.portGiven && !o.alarmSound &&
        !o.popupAlarms && !o.soundAlarms) {
        refuse(err, tr(txt::kToolNothingToSet));
        return 2;
    }
    if (o.alarmSound &&
        (codePageLength(*o.alarmSound) > 255 || toUtf8(fromUtf8(*o.alarmSound)) != *o.alarmSound)) {
        refuse(err, tr(txt::kToolAlarmSoundPath));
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
    if (o.alarmSound)
        c.header.setAlarmSound(*o.alarmSound);
    if (o.popupAlarms)
        c.header.b[TConfigHeader::kPopupAlarms] = *o.popupAlarms ? 1 : 0;
    if (o.soundAlarms)
        c.header.b[TConfigHeader::kSoundAlarms] = *o.soundAlarms ? 1 : 0;
    if (!save(c, o.file, o.key, &lock, err))
        return 1;
    Say(out) << o.file << ": " << trf(txt::kToolConfigChanged, {identifierShown(c.header.systemId())})
             << '\n';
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
    // Counts only the userMods entries that are present; both output forms report this number.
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
    Say say(out);
    // The values line up after the longest label.
    std::size_t width = 0;
    for (const TextId id :
         {txt::kToolInfoVersion, txt::kToolInfoName, txt::kToolInfoDescription, txt::kToolInfoSystemId,
          txt::kToolInfoPort, txt::kToolInfoModules, txt::kToolInfoUsers, txt::kToolInfoGroups,
          txt::kToolInfoExceptions, txt::kToolInfoExtra})
        width = std::max(width, characterCount(tr(id)));
    const auto field = [&](TextId label, const std::string& value) {
        const std::string text = tr(label) + ":";
        // Each value starts at column width + 2. Example: with width 10, "Name:" (5 characters)
        // gets 7 spaces, and the longest label, 11 characters with its colon, gets 1.
        say << text << std::string(width + 2 - characterCount(text), ' ') << value << '\n';
    };
    field(txt::kToolInfoVersion, version);
    field(txt::kToolInfoName, c.header.name());
    field(txt::kToolInfoDescription, c.header.description());
    field(txt::kToolInfoSystemId, identifierShown(c.header.systemId()));
    field(txt::kToolInfoPort, c.header.portName());
    field(txt::kToolInfoModules, std::to_string(c.modules.count()));
    for (const TKloc* k : c.modules.byAddress())
        say << "  " << k->address() << "  " << k->record().name() << '\n';
    field(txt::kToolInfoUsers, trf(txt::kToolInfoUsersValue, {static_cast<long long>(c.store.users().size()),
                                                              static_cast<long long>(present)}));
    field(txt::kToolInfoGroups, std::to_string(c.store.groups().size()));
    field(txt::kToolInfoExceptions, std::to_string(c.exceptions.size()));
    // The extra-bytes line appears only when the read found trailing bytes; the JSON form always
    // includes the field.
    if (extra > 0)
        field(txt::kToolInfoExtra,
              trn(txt::kToolInfoExtraValue, static_cast<long long>(extra), {static_cast<long long>(extra)}));
    warnIdentifier(c, o.file, err);
    return 0;
}

int runExport(const Options& o, std::ostream& out, std::ostream& err) {
    Configuration c;
    std::string version;
    if (int r = load(o, c, version, err); r != 0)
        return r;
    const std::string text = dumpJson(configToJson(c, version)) + "\n";
    // Without -o the JSON goes to standard output, and no output file is checked.
    if (o.output.empty()) {
        out << text;
        return 0;
    }
    // Refused so the export cannot replace the file it has just read.
    if (sameFile(o.file, o.output)) {
        refuse(err, trf(txt::kToolOutputIsInput, {o.output}));
        return 1;
    }
    const std::filesystem::path inputs[] = {o.file};
    // The input is passed as well, so replaceFileContents can take it into account when replacing
    // the output.
    if (const ReplaceProblem p = replaceFileContents(o.output, text, inputs); p != ReplaceProblem::None) {
        refuse(err, outputRefusal(o.output, p));
        return 1;
    }
    return 0;
}

int runImport(const Options& o, std::ostream& out, std::ostream& err) {
    // -o names the configuration file to write and is required, so leaving it out is a usage error
    // (exit code 2).
    if (o.output.empty())
        return usageError(err, "config");
    if (!isUsableKey(o.key) || o.key.empty()) {
        refuse(err, tr(txt::kToolKeyTooShort));
        return 2;
    }
    std::ifstream in(o.file, std::ios::binary);
    if (!in) {
        refuse(err, trf(txt::kToolCannotOpen, {o.file}));
        return 1;
    }
    // Checked after the input opens and before anything is parsed, so the JSON source is never
    // overwritten with the encrypted result.
    if (sameFile(o.file, o.output)) {
        refuse(err, trf(txt::kToolOutputIsInput, {o.output}));
        return 1;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string perr;
    Json json;
    if (!parseJson(ss.str(), json, perr)) {
        refuse(err, trf(txt::kToolNotJson, {o.file, perr}));
        return 1;
    }
    Configuration c;
    if (!configFromJson(json, c, perr)) {
        refuse(err, trf(txt::kToolNotConfiguration, {o.file, perr}));
        return 1;
    }
    // No command lock is passed, unlike new and set.
    if (!save(c, o.output, o.key, nullptr, err))
        return 1;
    Say(out) << o.output << ": " << countsText(c) << '\n';
    return 0;
}

} // namespace

void setConfigSaveGate(std::function<void()> gate) { saveGate() = std::move(gate); }

int runConfig(const Args& args, std::ostream& out, std::ostream& err) {
    static const char* kSubs[] = {"new", "set", "info", "export", "import"};
    if (args.empty())
        return usageError(err, "config");
    const std::string& sub = args[0];
    // Unknown subcommands are named before the missing FILE is checked.
    if (std::find(std::begin(kSubs), std::end(kSubs), sub) == std::end(kSubs))
        return usageError(err, "config", trf(txt::kToolUnknownSubcommand, {sub}));
    if (args.size() < 2)
        return usageError(err, "config");
    Options o;
    std::string error;
    if (!parseOptions(args, o, error))
        return usageError(err, "config", error);
    if (sub == "new")
        return runNew(o, out, err);
    if (sub == "set")
        return runSet(o, out, err);
    if (sub == "info")
        return runInfo(o, out, err);
    if (sub == "export")
        return runExport(o, out, err);
    // Only import can reach this point, because kSubs has already been checked.
    return runImport(o, out, err);
}

} // namespace vorta::cli
