// vorta maps list | export | import: the site maps of a configuration (the enciphered maps.aps beside its
// event database) without the window program.
#include <fstream>
#include <sstream>

#include "cli/commands/command.hpp"
#include "cli/commands/output_file.hpp"
#include "cli/commands/say.hpp"
#include "cli/commands/schedules_common.hpp"
#include "core/config/block.hpp"
#include "core/maps/maps_file.hpp"
#include "core/maps/maps_json.hpp"
#include "core/model/configuration.hpp"
#include "core/site/site_texts.hpp"
#include "core/sys/file_lock.hpp"
#include "core/sys/json.hpp"
#include "core/sys/safe_file.hpp"
#include "core/text/ids_maps.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace {

// Filled by parseOptions: sub is the first argument, input is set only for import, and output and
// json are accepted only for list and export. The key starts as kFixedKey unless --key replaces
// it.
struct Options {
    std::string sub, input, config, output;
    std::string key{kFixedKey};
    bool json = false;
};

// Reads the subcommand first; import also takes the file to read as the second argument, before
// any options. An option that needs a value but comes last falls through to the else branch and
// fails. For example, "import a.json --config x.cfg" gives sub=import, input=a.json, config=x.cfg.
// An unknown subcommand still parses here and is refused by runMaps. Without --config the result
// is false.
bool parseOptions(const Args& args, Options& o) {
    if (args.empty())
        return false;
    o.sub = args[0];
    std::size_t i = 1;
    if (o.sub == "import") {
        if (args.size() < 2)
            return false;
        o.input = args[1];
        i = 2;
    }
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--config" && hasValue)
            o.config = args[++i];
        else if (a == "--key" && hasValue)
            o.key = args[++i];
        else if (a == "-o" && hasValue && o.sub != "import")
            o.output = args[++i];
        else if (a == "--json" && o.sub != "import")
            o.json = true;
        else
            return false;
    }
    return !o.config.empty();
}

void refuse(std::ostream& err, const std::string& sentence) {
    Say(err) << "vorta maps: " << sentence << '\n';
}

/// Reads the configuration's map file into maps; false with the sentence said (a damaged or unreadable
/// file is left as it is). A missing file is an empty set.
bool loadMaps(const std::string& config, maps::TMaps& maps, bool& missing, std::ostream& err) {
    // Only Damaged and Unreadable stop the command. Missing and every other status return true
    // with whatever readMaps left in maps.
    const maps::MapsReadResult r = maps::readMaps(maps::mapsPathOfConfiguration(config), maps);
    missing = r.status == maps::MapsRead::Missing;
    if (r.status == maps::MapsRead::Damaged || r.status == maps::MapsRead::Unreadable) {
        refuse(err, r.message);
        return false;
    }
    return true;
}

// The configuration is read first, so a bad file or key is refused before the map file is looked
// at.
int runList(const Options& o, std::ostream& out, std::ostream& err) {
    Configuration c;
    if (!readConfigFile("vorta maps", o.config, o.key, c, err))
        return 1;
    maps::TMaps set;
    bool missing = false;
    if (!loadMaps(o.config, set, missing, err))
        return 1;
    // JSON is handled before the missing check, so a missing map file prints an empty array here
    // instead of the "no maps" sentence.
    if (o.json) {
        Json list = Json::array();
        for (const auto& m : set.maps)
            list.push_back({{"number", m->number()},
                            {"name", m->name()},
                            {"picture", m->rec.picture()},
                            {"points", m->points.size()},
                            {"webButtons", m->buttons.size()}});
        Say(out).raw() << dumpJson(list) << '\n';
        return 0;
    }
    if (missing) {
        Say(out) << trf(txt::kMapsToolNone, {maps::mapsPathOfConfiguration(o.config).string()}) << '\n';
        return 0;
    }
    for (const auto& m : set.maps) {
        // Counts are cast to long long because trn picks its plural form from a long long number.
        const auto points = static_cast<long long>(m->points.size());
        const auto buttons = static_cast<long long>(m->buttons.size());
        Say(out) << trf(txt::kMapsToolLine, {static_cast<long long>(m->number()), m->name()}) << ": "
                 << trn(txt::kMapsToolPoints, points, {points}) << ", "
                 << trn(txt::kMapsToolButtons, buttons, {buttons}) << '\n';
    }
    return 0;
}

int runExport(const Options& o, std::ostream& out, std::ostream& err) {
    Configuration c;
    if (!readConfigFile("vorta maps", o.config, o.key, c, err))
        return 1;
    maps::TMaps set;
    bool missing = false;
    if (!loadMaps(o.config, set, missing, err))
        return 1;
    // The lambda gives the address of the first module, in load order, whose serial equals the
    // 4-byte serial. It gives 0 when no module matches or when moduleSerial returns nothing for
    // every module.
    const std::vector<TKloc*> modules = c.modules.loadOrder();
    const Json json = maps::mapsToJson(set, [&](const std::array<std::uint8_t, 4>& serial) {
        for (const TKloc* k : modules)
            if (const auto s = maps::moduleSerial(*k); s && *s == serial)
                return k->address();
        return 0;
    });
    const std::string text = dumpJson(json) + "\n";
    if (o.output.empty()) {
        Say(out).raw() << text;
        return 0;
    }
    // Writing over the configuration is refused here. Both files this command read are also passed
    // to replaceFileContents, so its own checks can refuse either one as the target.
    if (sameFile(o.config, o.output)) {
        refuse(err, trf(txt::kToolOutputIsInput, {o.output}));
        return 1;
    }
    const std::filesystem::path inputs[] = {o.config, maps::mapsPathOfConfiguration(o.config)};
    if (const ReplaceProblem p = replaceFileContents(o.output, text, inputs); p != ReplaceProblem::None) {
        refuse(err, outputRefusal(o.output, p));
        return 1;
    }
    return 0;
}

// Order: the JSON is read, parsed and converted before the lock is taken, so a bad input file
// never touches the configuration. Under the lock, the configuration is read (this checks the
// key), then the current maps, then the new file is written.
int runImport(const Options& o, std::ostream& out, std::ostream& err) {
    std::ifstream in(o.input, std::ios::binary);
    if (!in) {
        refuse(err, trf(txt::kToolCannotOpen, {o.input}));
        return 1;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string why;
    Json json;
    if (!parseJson(ss.str(), json, why)) {
        refuse(err, trf(txt::kToolNotJson, {o.input, why}));
        return 1;
    }
    maps::TMaps imported;
    if (!maps::mapsFromJson(json, imported, why)) {
        refuse(err, trf(txt::kMapsToolNotMaps, {o.input, why}));
        return 1;
    }
    // The map file belongs to the configuration: whoever holds the configuration (the window program
    // has it open) owns its maps too.
    FileLock lock;
    // The lock is taken before anything of the configuration is read, so the window program cannot
    // hold the configuration while the maps are replaced.
    switch (lock.take(o.config, LockHolder::Use::Save)) {
    case FileLock::Result::Taken:
        break;
    case FileLock::Result::Held:
        refuse(err, lockSentence(o.config, lock.holder()));
        return 1;
    case FileLock::Result::Failed:
        refuse(err, trf(txt::kToolSaveLockFile, {o.config, FileLock::lockPathOf(o.config).string()}));
        return 1;
    }
    Configuration c;
    if (!readConfigFile("vorta maps", o.config, o.key, c, err))
        return 1;
    maps::TMaps current;
    bool missing = false;
    // Loading the current maps refuses the import when the existing map file is damaged or
    // unreadable, leaving that file as it is.
    if (!loadMaps(o.config, current, missing, err))
        return 1;
    const auto path = maps::mapsPathOfConfiguration(o.config);
    // The whole imported set is written as the new map file; nothing of the current set is merged
    // in.
    const maps::MapsWriteResult w = maps::writeMaps(path, imported);
    if (!w.ok) {
        refuse(err, w.message);
        return 1;
    }
    const auto n = static_cast<long long>(imported.maps.size());
    Say(out) << trn(txt::kMapsToolImported, n, {path.string(), n}) << '\n';
    return 0;
}

} // namespace

// Exit codes are 0 on success and 1 for a refusal. Parse faults return whatever usageError
// returns, and a key that cannot be used returns 2.
int runMaps(const Args& args, std::ostream& out, std::ostream& err) {
    Options o;
    if (!parseOptions(args, o))
        return usageError(err, "maps");
    // An empty key is refused even when isUsableKey would accept it.
    if (!isUsableKey(o.key) || o.key.empty()) {
        refuse(err, tr(txt::kToolKeyTooShort));
        return 2;
    }
    if (o.sub == "list")
        return runList(o, out, err);
    if (o.sub == "export")
        return runExport(o, out, err);
    if (o.sub == "import")
        return runImport(o, out, err);
    return usageError(err, "maps", trf(txt::kToolUnknownSubcommand, {o.sub}));
}

} // namespace vorta::cli
