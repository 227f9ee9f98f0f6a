# Test programs built for Windows run on this machine through wine, the toolchain's emulator, in
# a wine prefix of their own under the build folder.
#
# wine passes no host variable named QT_... to a Windows program (so the host's Qt settings cannot
# mislead a Windows Qt); a variable WINEQT_X reaches it as QT_X. Qt Test writes its log to the
# debugger rather than to standard output unless it is told that a console is there.
set(VEXLORE_WINEPREFIX "${CMAKE_BINARY_DIR}/wine")

# Folders of the DLLs the programs import, as wine paths: Qt's, and the MinGW runtime's.
function(vexlore_dll_folder variable dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
                    OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(folder "${file}" DIRECTORY)
    get_filename_component(folder "${folder}" REALPATH)
    set(${variable} "Z:${folder}" PARENT_SCOPE)
endfunction()
vexlore_dll_folder(gcc_runtime libstdc++-6.dll)
vexlore_dll_folder(thread_runtime libwinpthread-1.dll)

set(VEXLORE_WINE_ENVIRONMENT
    "WINEPREFIX=${VEXLORE_WINEPREFIX}"
    "WINEDEBUG=-all"
    "WINEDLLOVERRIDES=winemenubuilder.exe,mscoree,mshtml=d"
    "WINEPATH=Z:$<TARGET_FILE_DIR:Qt6::Core>\\;${gcc_runtime}\\;${thread_runtime}"
    "WINEQT_PLUGIN_PATH=Z:${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}"
    "WINEQT_FORCE_STDERR_LOGGING=1")
# Quoted, so the escaped semicolons inside WINEPATH stay escaped.
set(VEXLORE_TEST_ENVIRONMENT "${VEXLORE_WINE_ENVIRONMENT}"
    "WINEQT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/../one_screen.json"
    "VEXLORE_TEST_DATA=${PROJECT_SOURCE_DIR}/data")

# One wine server for the whole run: made persistent first and ended last, so each test program
# starts in a second instead of booting wine again.
set(wine_prefix_script "${CMAKE_CURRENT_LIST_DIR}/wine_prefix.sh")
add_test(NAME wine_start COMMAND "${wine_prefix_script}" start)
add_test(NAME wine_stop COMMAND "${wine_prefix_script}" stop)
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine ENVIRONMENT "${VEXLORE_WINE_ENVIRONMENT}" TIMEOUT 300
                     LABELS wine)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine ENVIRONMENT "${VEXLORE_WINE_ENVIRONMENT}" TIMEOUT 60
                     LABELS wine)
set(VEXLORE_TEST_FIXTURES wine)
set(VEXLORE_TEST_LABELS wine)

# vexlore_skip_test(<name> <reason>...)
# A test that cannot run in this build, listed as skipped with its reason.
function(vexlore_skip_test name)
    string(CONCAT reason ${ARGN})
    add_test(NAME ${name} COMMAND "${CMAKE_COMMAND}" -E echo "SKIPPED in the Windows build: ${reason}")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED")
endfunction()
