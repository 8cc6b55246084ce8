#include "core/sys/sys.hpp"
#include "ui/app/application.hpp"
#include "ui/app/program.hpp"

int main(int argc, char** argv) {
    vorta::ui::VortaApplication app(argc, argv);
    // Qt has taken its own options out of argv by now.
    vorta::ui::Program program(vorta::SysEnv::fromProcess(argc, argv), &app);
    if (!program.start())
        return program.exitCode();
    program.window()->show();
    program.window()->startIdle();
    return vorta::ui::VortaApplication::exec();
}
