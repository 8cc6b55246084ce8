/*
 * TempDir makes a uniquely named folder from a template under the system temporary path and
 * removes the whole tree when destroyed, ignoring any error; copying is disabled so that two
 * objects never remove the same folder. readFile and writeFile move a whole file as raw bytes, and
 * writeFile creates any missing parent folders first.
 */
#pragma once
// A fresh folder under the system temporary folder, removed with everything in it at the end of a test.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vorta::test {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vorta-test-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so the template must be a writable buffer
        // ending in those six characters; if it throws, no destructor runs and nothing is removed.
        if (::mkdtemp(tmpl.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_path = tmpl;
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::filesystem::path& p, const std::string& content) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << content;
}

} // namespace vorta::test
