/*
 * Stores settings as a tree of folders and files. sectionPath and escapeSettingName turn section
 * and value names into path elements, and FolderSettings joins them under its root and key path.
 * readValueFile and writeValueFile read and replace one value file. rdTxReg writes the default
 * back when a value is missing or empty, and all three setting methods catch exceptions and log
 * them, so callers never see a failure. writeValueFile writes a temporary file, syncs it and
 * renames it over the value, removing the temporary file whenever a step fails.
 */
#include "core/sys/folder_settings.hpp"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "core/sys/log.hpp"

namespace vorta {

namespace fs = std::filesystem;

namespace {

// Takes the current errno, so callers must restore errno after any close or unlink that could
// change it.
[[noreturn]] void throwErrno(const char* what, const fs::path& p) {
    throw fs::filesystem_error(what, p, std::error_code(errno, std::generic_category()));
}

bool isSet(const char* v) { return v != nullptr && *v != '\0'; }

// A section may name nested keys with '\' like a registry path; empty elements are skipped.
fs::path sectionPath(std::string_view section) {
    fs::path p;
    std::size_t start = 0;
    // The <= also handles the element after the last '\'. "a\\\\b\\" gives a/b, and an empty
    // section gives an empty path, which puts the value directly in the key folder.
    while (start <= section.size()) {
        std::size_t end = section.find('\\', start);
        if (end == std::string_view::npos)
            end = section.size();
        if (end > start)
            p /= escapeSettingName(section.substr(start, end - start));
        start = end + 1;
    }
    return p;
}

// Together with the pid, this counter keeps temporary names apart between concurrent writes in one
// process.
std::atomic<unsigned> g_tempCounter{0};

} // namespace

// Each variable is used only when it is set and non-empty; with no HOME the root becomes
// /tmp/.config/Brisko.
fs::path settingsRootFrom(const char* vortaSettings, const char* xdgConfigHome, const char* home) {
    if (isSet(vortaSettings))
        return fs::path(vortaSettings);
    if (isSet(xdgConfigHome))
        return fs::path(xdgConfigHome) / "Brisko";
    return fs::path(isSet(home) ? home : "/tmp") / ".config" / "Brisko";
}

fs::path settingsRootFromEnv() {
    return settingsRootFrom(std::getenv("VORTA_SETTINGS"), std::getenv("XDG_CONFIG_HOME"),
                            std::getenv("HOME"));
}

// Ident and parameter are escaped as one element, so ident "VORTA_Light" with prm "2" gives
// KKD/VORTA_Light_2, and a '/' in prm stays inside that one folder name.
fs::path programKeyPath(std::string_view ident, std::string_view prm) {
    std::string key(ident);
    if (!prm.empty()) {
        key += "_";
        key += prm;
    }
    return fs::path("KKD") / escapeSettingName(key);
}

// An empty name becomes "%"; a real "%" escapes to "%25", so the two never clash.
std::string escapeSettingName(std::string_view name) {
    if (name.empty())
        return "%";
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Escaping '%' itself keeps names apart: "a/b" becomes "a%2Fb", while a literal "a%2Fb"
        // becomes "a%252Fb". Only a leading dot is escaped, so ".." becomes "%2E.".
        if (c == '%')
            out += "%25";
        else if (c == '/')
            out += "%2F";
        else if (c == '\0')
            out += "%00";
        else if (c == '.' && i == 0)
            out += "%2E";
        else
            out.push_back(c);
    }
    return out;
}

std::optional<std::string> readValueFile(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file, or a path element that is no folder, means the value does not exist
        // rather than that reading failed.
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throwErrno("open", file);
    }
    std::string out;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // errno is saved because close may overwrite it before the throw.
            const int err = errno;
            ::close(fd);
            errno = err;
            throwErrno("read", file);
        }
        if (n == 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // Only trailing CR and LF are stripped; a value of nothing but line breaks becomes empty, and
    // rdTxReg then treats it as missing.
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

void writeValueFile(const fs::path& file, std::string_view value) {
    // create_directories throws filesystem_error on failure, which matches this function's other
    // failures.
    fs::create_directories(file.parent_path());
    // The temporary name starts with a dot, which no escaped value name does.
    const fs::path temp =
        file.parent_path() / ("." + file.filename().string() + ".tmp" + std::to_string(::getpid()) + "_" +
                              std::to_string(g_tempCounter.fetch_add(1)));
    // O_TRUNC empties a leftover temporary file of the same name.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throwErrno("open", temp);
    std::size_t done = 0;
    while (done < value.size()) {
        const ssize_t n = ::write(fd, value.data() + done, value.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno, so EIO is reported instead.
        if (n <= 0) {
            const int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            errno = err != 0 ? err : EIO;
            throwErrno("write", temp);
        }
        done += static_cast<std::size_t>(n);
    }
    // The data is synced before the rename, so the renamed file never points at unwritten data.
    if (::fdatasync(fd) != 0 || ::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        errno = err;
        throwErrno("sync", temp);
    }
    // The rename happens within one folder, so it replaces the old value in a single step.
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        errno = err;
        throwErrno("rename", file);
    }
}

FolderSettings::FolderSettings(fs::path root, fs::path keyPath)
    : m_root(std::move(root)), m_keyPath(std::move(keyPath)) {}

fs::path FolderSettings::valueFile(std::string_view section, std::string_view name) const {
    return keyFolder() / sectionPath(section) / escapeSettingName(name);
}

fs::path FolderSettings::makerValueFile(std::string_view section, std::string_view name) const {
    return m_root / sectionPath(section) / escapeSettingName(name);
}

// The outer catch covers read failures and gives an empty text. The inner one covers a failed
// write of the default, after which the default is still returned.
std::string FolderSettings::rdTxReg(std::string_view section, std::string_view name, std::string_view def) {
    try {
        const fs::path file = valueFile(section, name);
        auto value = readValueFile(file);
        // An empty stored value counts as missing, so the default replaces it, even when that
        // default is empty too.
        if (value && !value->empty())
            return *value;
        try {
            writeValueFile(file, def);
        } catch (const std::exception&) {
            // The value was read (missing or empty): the caller still gets its default.
            logWrite("except rdTxReg");
        }
        return std::string(def);
    } catch (const std::exception&) {
        logWrite("except rdTxReg");
        return {};
    }
}

void FolderSettings::wrTxReg(std::string_view section, std::string_view name, std::string_view value) {
    try {
        writeValueFile(valueFile(section, name), value);
    } catch (const std::exception&) {
        logWrite("except wrTxReg");
    }
}

// Unlike wrTxReg, this writes below the root itself, outside the program key.
void FolderSettings::wrTxRegS(std::string_view section, std::string_view name, std::string_view value) {
    try {
        writeValueFile(makerValueFile(section, name), value);
    } catch (const std::exception&) {
        logWrite("except wrTxRegS");
    }
}

} // namespace vorta
