# lumeris_add_test(<name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>] [TIMEOUT <s>])
#
# Builds one Qt Test executable and registers it with CTest. Every test runs
# headless, with its own data, temporary and runtime folders below the build
# tree, so tests never touch the developer's real settings or each other.
# Under the sanitizers leak detection is on: a leak of our own code fails the
# test; the allocations Qt and fontconfig keep until the process ends are
# named in tests/lsan.supp.
function(lumeris_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})

    set(home ${CMAKE_BINARY_DIR}/test-home/${name})
    # Local socket paths are limited to about 100 bytes, and a clone can sit
    # deep in the file system: the runtime folder gets a short path of its own.
    string(MD5 runtime_key "${CMAKE_BINARY_DIR}/${name}")
    string(SUBSTRING ${runtime_key} 0 12 runtime_key)
    set(runtime /tmp/lumeris-rt-${runtime_key})
    file(MAKE_DIRECTORY ${home}/data ${home}/tmp ${home}/config ${runtime})
    file(CHMOD ${runtime} ${home}/tmp PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QTWEBENGINE_DISABLE_SANDBOX=1;XDG_RUNTIME_DIR=${runtime};XDG_DATA_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;TMPDIR=${home}/tmp;HOME=${home};ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1;LUMERIS_TEST_HOME=${home};${T_ENV}")
endfunction()
