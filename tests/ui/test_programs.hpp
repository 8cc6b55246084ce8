#pragma once
// The window tests are one program (ui_tests) holding every test class: one link instead of one per class.
// Each class still runs in a process of its own, as before: CTest starts "ui_tests <file name>", which
// makes the application and runs that class alone. VORTA_QTEST_MAIN stands where QTEST_MAIN stood.
#include <QApplication>
#include <QCoreApplication>
#include <QTest>

namespace vorta::ui::testing {

/// What a test file's main did: makes its application, runs its class, returns QTest's exit code.
using TestProgram = int (*)(int argc, char** argv);

/// Adds the test program of the file at sourcePath under the file's name without folder and extension
/// (".../users_window_test.cpp": "users_window_test"). Returns true so that it can initialise a constant.
bool addTestProgram(const char* sourcePath, TestProgram run);

} // namespace vorta::ui::testing

// The body of QTEST_MAIN / QTEST_GUILESS_MAIN under another name, added to the program's list. The names
// carry the test class's, so that several test files can share one translation unit (a unity batch).
#define VORTA_QTEST_MAIN_WITH(TestObject, AppClass)                                                          \
    namespace {                                                                                              \
    int vortaRun##TestObject(int argc, char** argv) {                                                        \
        AppClass app(argc, argv);                                                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }                                                                                                        \
    [[maybe_unused]] const bool vortaAdded##TestObject =                                                     \
        ::vorta::ui::testing::addTestProgram(__FILE__, vortaRun##TestObject);                                \
    }

/// A window test class run under a QApplication, as QTEST_MAIN runs it.
#define VORTA_QTEST_MAIN(TestObject) VORTA_QTEST_MAIN_WITH(TestObject, QApplication)
/// A test class run under a QCoreApplication (no windows), as QTEST_GUILESS_MAIN runs it.
#define VORTA_QTEST_GUILESS_MAIN(TestObject) VORTA_QTEST_MAIN_WITH(TestObject, QCoreApplication)
/// A test file with a main of its own (run): added as it is.
#define VORTA_TEST_PROGRAM(run)                                                                              \
    namespace {                                                                                              \
    [[maybe_unused]] const bool vortaAdded##run = ::vorta::ui::testing::addTestProgram(__FILE__, run);       \
    }
