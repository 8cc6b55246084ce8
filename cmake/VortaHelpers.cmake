# Unity build (VORTA_UNITY): a target's sources are compiled in batches, each batch one translation unit
# that includes its files one after another, so the headers are read and their inline functions compiled
# once per batch instead of once per file. A build without VORTA_UNITY compiles every file on its own and
# so checks that each one does; ./test.sh keeps one such build.
#
# In a batch, the names a file keeps to itself (anonymous namespace, static) meet those of the files before
# it: the same name twice does not compile, and an overload of another file's function could be chosen
# silently. A file that shares such a name with another file of its target is compiled on its own, listed
# here as "target:file name" with the name it shares; the test UnityNames checks that no batch holds two
# files sharing one.
set(VORTA_UNITY_ALONE
  "vorta_sys:safe_file.cpp"            # kMaxNamePart (file_lock.cpp)
  "vorta_sys:pl_[a-z]+.cpp"            # kEntries: every language table
  "vorta_model:user_csv.cpp"           # isHex (system_id.cpp)
  "vorta_model:weekly_schedules.cpp"   # kBlockPos, kUnblockPos (access_explainer.cpp), weeklyOffset (daily_)
  "vorta_model:user_transfer.cpp"      # kDataTotalMs, kDataIntervalMs (transfer.cpp), usedIdentifier
  "vorta_model:user_compare.cpp"       # usedIdentifier (user_merge.cpp), trimmed, kRightMustChangeCode
  "vorta_model:user_creator.cpp"       # trimmed (user_tree.cpp)
  "vorta_model:user_edit.cpp"          # trimmed (user_tree.cpp)
  "vorta_model:user_store.cpp"         # isUsableSlot (controller/cell_image.hpp)
  "vorta_app:schedule_meaning.cpp"     # twoDigits (option_rules.cpp)
  "vorta_app:worker_values.cpp"        # kFlagUserSync (settings_apply.hpp)
  "vorta_events:event_texts.cpp"       # trimmed (event_filter.cpp); using namespace txt
  "vorta_events:central_store.cpp"     # kColumns (event_store.cpp)
  "vorta_attendance:presence_control.cpp" # kDay, startOfDay (presence_report.cpp)
  "vorta_cli:schedules.cpp"            # kName, kUsage (explain.cpp), kUsageError
  "vorta_cli:events_report.cpp"        # toNumber (events_list.cpp)
  "vorta_cli:users.cpp"                # kName, kUsage (explain.cpp), Options, parseOptions (config.cpp)
  "vorta_cli:maps.cpp"                 # Options, parseOptions, refuse, runExport, runImport (config.cpp)
  "test_cli:help_test.cpp"             # CliRun, run (events_command_test.cpp, cli_run.hpp)
  "test_cli:scan_test.cpp"             # CliRun, run (events_command_test.cpp, cli_run.hpp)
  "test_cli:events_command_test.cpp"   # run (cli_run.hpp)
  "test_cli:presence_command_test.cpp" # run (cli_run.hpp), at
  "test_attendance:presence_control_test.cpp" # at, doorRule (presence_report_test.cpp)
  "test_e2e:presence_e2e_test.cpp"     # fileText, run (cli_run.hpp)
  "test_config:backups_test.cpp"      # CaptureLog, entries (file_io_test.cpp)
  "test_config:file_save_test.cpp"     # CaptureLog, fileBytes, entries, putBytes (file_io_test.cpp)
  "test_config:golden_file_test.cpp"   # fileBytes (file_io_test.cpp)
  "test_e2e:alarms_cli_test.cpp"       # Json: its nlohmann::json hides vorta::Json of the files after it
  "test_e2e:hostile_input_test.cpp"   # Row (events_download_test.cpp), fileText, put (config_writers_)
  "test_e2e:transfer_cli_test.cpp"     # Result (events_download_test.cpp)
  "test_e2e:users_sync_test.cpp"       # fileBytes (users_cli_test.cpp)
  "test_events:event_decoding_test.cpp" # at (event_database_test.cpp)
  "test_events:event_filter_test.cpp"  # at (event_database_test.cpp)
  "test_site:site_push_test.cpp"       # QuietLog (site_test.cpp)
  "test_users:user_csv_test.cpp"       # Fixture (identifier_reading_test.cpp)
  "test_users:user_store_test.cpp"     # storeWithModules (user_creator_test.cpp)
  "test_worker:my_thr_test.cpp"        # QuietLog, kId (download_pass_test.cpp)
  "test_worker:worker_sim_test.cpp"    # QuietLog, kId (download_pass_test.cpp)
)

# vorta_unity(TARGET [BATCH]): the target is compiled in batches when VORTA_UNITY is on, but for the files
# listed above; BATCH files per batch (default VORTA_UNITY_BATCH). The window targets take small batches:
# each of their files reads the Qt headers, and several batches keep both cores busy.
function(vorta_unity target)
  set(batch ${VORTA_UNITY_BATCH})
  if(ARGC GREATER 1)
    set(batch ${ARGV1})
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${VORTA_UNITY} UNITY_BUILD_BATCH_SIZE ${batch})
  if(NOT VORTA_UNITY)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  foreach(entry ${VORTA_UNITY_ALONE})
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 entry_target)
    list(GET parts 1 pattern)
    if(entry_target STREQUAL target)
      foreach(src ${srcs})
        get_filename_component(name ${src} NAME)
        if(name MATCHES "^${pattern}$")
          set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
    endif()
  endforeach()
  # A class of a test file whose base lies in the file's anonymous namespace (every TEST_F fixture) is
  # flagged once the file is included by a batch; built on its own, as in the build without batches, the
  # file is not.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# vorta_core_library(NAME "folder;folder" DEPS ...): a static library from every .cpp under core/<folder>s.
function(vorta_core_library name folders)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(srcs)
  foreach(folder ${folders})
    file(GLOB_RECURSE part CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND srcs ${part})
  endforeach()
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} Threads::Threads PRIVATE vorta_warnings)
  vorta_unity(${name})
endfunction()

# vorta_test(NAME folder LIBS ... [LABELS ...]): one GoogleTest executable from every .cpp under
# tests/<folder>; LABELS are given to each of its tests (label "e2e": also run as an unprivileged user).
function(vorta_test name folder)
  cmake_parse_arguments(ARG "" "" "LIBS;LABELS;ENV" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main vorta_warnings)
  if(TARGET vorta_model_lock_check)
    target_link_libraries(${name} PRIVATE vorta_model_lock_check) # model lock faults stop the test
  endif()
  vorta_unity(${name})
  set(props TIMEOUT 300)
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  if(ARG_ENV)
    list(APPEND props ENVIRONMENT "${ARG_ENV}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()
