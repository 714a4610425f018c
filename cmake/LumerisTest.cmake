# lumeris_add_test(<name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>] [TIMEOUT <s>])
#
# Builds one Qt Test executable and registers it with CTest. Every test runs
# headless, with its own data, temporary and runtime folders below the build
# tree, so tests never touch the developer's real settings or each other.
# Under the sanitizers leak detection is on: a leak of our own code fails the
# test; the allocations Qt and fontconfig keep until the process ends are
# named in tests/lsan.supp.
# A test declares its QObject classes in its own .cpp and includes the
# file's moc output ("tst_foo.moc"); its headers declare none (shared
# fixtures with QObject classes live in tests/support, a library of its
# own). Such a file needs no include search: moc finds every class in the
# file itself, so it runs on the file alone, with the test's own
# definitions. That is a hundred times faster
# than automatic moc, which preprocesses every included header for its
# dependency list, and it leaves no empty moc compilation unit per test.
function(lumeris_moc_test_sources target)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    foreach(source ${ARGN})
        get_filename_component(source_path ${source} ABSOLUTE)
        get_filename_component(extension ${source} LAST_EXT)
        get_filename_component(base ${source} NAME_WE)
        file(READ ${source_path} text)
        if(extension STREQUAL ".h" AND text MATCHES "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
            message(FATAL_ERROR "${source}: a test's QObject classes go into its .cpp file or tests/support")
        endif()
        if(NOT text MATCHES "#include \"${base}\\.moc\"")
            continue()
        endif()
        set(output ${moc_dir}/${base}.moc)
        # The test's own definitions may switch slots on and off.
        set(definitions $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
        add_custom_command(OUTPUT ${output}
            COMMAND Qt5::moc "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>" ${source_path} -o ${output}
            DEPENDS ${source_path} Qt5::moc
            COMMENT "moc ${base}.cpp"
            COMMAND_EXPAND_LISTS
            VERBATIM)
        set_property(SOURCE ${source_path} APPEND PROPERTY OBJECT_DEPENDS ${output})
        target_sources(${target} PRIVATE ${output})
        set_source_files_properties(${output} PROPERTIES HEADER_FILE_ONLY ON)
    endforeach()
    target_include_directories(${target} PRIVATE ${moc_dir})
endfunction()

function(lumeris_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    lumeris_test_libraries(libs ${T_LIBS})
    target_link_libraries(${name} PRIVATE Qt5::Test ${libs})
    lumeris_moc_test_sources(${name} ${T_SOURCES})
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
    # Allocation stacks come from the full unwinder, eight frames deep: Qt is
    # built without frame pointers, so the fast one stops at the first Qt
    # frame and a suppression could only name a whole Qt library, which would
    # hide leaks of our own classes that Qt calls. Eight frames reach the Qt
    # functions tests/lsan.supp names and keep the cost to about a third more.
    # The runtime's tracking of thread-local blocks stays off
    # (intercept_tls_get_addr=0): up to GCC 13 it takes a block of a module
    # loaded later (the logging module's, for one) that happens to start at a
    # certain offset in its page for an old C library's header, and the leak
    # check at exit then crashes reading a range that does not exist.
    # The demo account's scripted events stay off: a chat or a call arriving
    # in the middle of a test would be noise. Tests of scripts turn them on.
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QTWEBENGINE_DISABLE_SANDBOX=1;XDG_RUNTIME_DIR=${runtime};XDG_DATA_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;TMPDIR=${home}/tmp;HOME=${home};LUMERIS_PROVIDER_EVENTS=off;ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=8:intercept_tls_get_addr=0;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1;LUMERIS_TEST_HOME=${home};${T_ENV}")
endfunction()
