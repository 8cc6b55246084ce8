// ui_tests <name> [Qt Test options]: runs the test class of tests/ui/<name>.cpp in this process;
// "ui_tests --list" prints the names.
#include "tests/ui/test_programs.hpp"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace vorta::ui::testing {

namespace {
// Filled while the program's constants are initialised, before main; only read afterwards.
std::map<std::string, TestProgram>& programs() {
    static std::map<std::string, TestProgram> list;
    return list;
}
} // namespace

bool addTestProgram(const char* sourcePath, TestProgram run) {
    std::string name = sourcePath;
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    return programs().emplace(name, run).second;
}

} // namespace vorta::ui::testing

int main(int argc, char** argv) {
    const auto& programs = vorta::ui::testing::programs();
    if (argc < 2 || std::strcmp(argv[1], "--list") == 0) {
        for (const auto& [name, run] : programs)
            std::printf("%s\n", name.c_str());
        return argc < 2 ? 2 : 0;
    }
    const auto found = programs.find(argv[1]);
    if (found == programs.end()) {
        std::fprintf(stderr, "ui_tests: no test program %s (ui_tests --list names them)\n", argv[1]);
        return 2;
    }
    // The test sees the program's own name and the options after its name, as its own program did.
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    int count = argc - 1;
    args.push_back(nullptr);
    return found->second(count, args.data());
}
