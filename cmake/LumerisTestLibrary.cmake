# One shared library of the client's code for the tests.
#
# Linking every test executable against the client's static libraries puts
# a copy of the instrumented code into each of them, and the links cost
# more than the tests' own compiles. With LUMERIS_TESTS_SHARED the
# libraries are compiled once as position-independent code, the program
# still links them statically, and the tests link lumeris_client_shared:
# all of the client's archives, whole, in one shared library. A test that
# names a client library in lumeris_add_test gets this library instead.
#
# On by default in the sanitizer build, where the links are slowest; the
# release build keeps static tests, so both ways of linking stay tested.

option(LUMERIS_TESTS_SHARED "Tests link the client's code as one shared library" ${LUMERIS_SANITIZE})

# The client's libraries, in no particular order (the updater's stay apart).
set(LUMERIS_CLIENT_LIBRARIES
    lumeris_platform_base lumeris_platform lumeris_capture commscore lumeris_resources
    lumeris_menumodel lumeris_uiframework lumeris_menus lumeris_settings lumeris_settingscontent lumeris_windows
    lumeris_models lumeris_sessions
    lumeris_mainwindow lumeris_translations lumeris_benchprobe lumeris_app)

if(LUMERIS_TESTS_SHARED)
    # Every object may end up in the shared library, and the precompiled
    # headers must be built with the same code model as their users.
    add_compile_options(-fPIC)
endif()

# The link items of the client's libraries that are not client libraries
# themselves (Qt modules, other packages), without duplicates.
function(lumeris_client_external_libraries result)
    set(externals)
    foreach(lib ${LUMERIS_CLIENT_LIBRARIES})
        if(NOT TARGET ${lib})
            continue()
        endif()
        get_target_property(direct ${lib} LINK_LIBRARIES)
        get_target_property(interface ${lib} INTERFACE_LINK_LIBRARIES)
        foreach(item ${direct} ${interface})
            if(NOT item OR item MATCHES "-NOTFOUND$")
                continue()
            endif()
            if(item MATCHES "^\\$<LINK_ONLY:(.*)>$")
                set(item ${CMAKE_MATCH_1})
            endif()
            if(item IN_LIST LUMERIS_CLIENT_LIBRARIES OR item MATCHES "^\\$<")
                continue()
            endif()
            list(APPEND externals ${item})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES externals)
    set(${result} ${externals} PARENT_SCOPE)
endfunction()

function(lumeris_add_client_shared_library)
    if(NOT LUMERIS_TESTS_SHARED)
        return()
    endif()
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/lumeris_client_shared.cpp
        CONTENT "// The client's archives make up this library.\n")
    add_library(lumeris_client_shared SHARED ${CMAKE_BINARY_DIR}/lumeris_client_shared.cpp)
    set_target_properties(lumeris_client_shared PROPERTIES
        AUTOMOC OFF AUTORCC OFF LUMERIS_NO_PCH ON
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
    set(archives)
    foreach(lib ${LUMERIS_CLIENT_LIBRARIES})
        if(NOT TARGET ${lib})
            continue()
        endif()
        add_dependencies(lumeris_client_shared ${lib})
        list(APPEND archives $<TARGET_FILE:${lib}>)
        set_property(TARGET lumeris_client_shared APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:${lib}>)
        target_include_directories(lumeris_client_shared INTERFACE
            $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_definitions(lumeris_client_shared INTERFACE
            $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>)
    endforeach()
    target_link_libraries(lumeris_client_shared PRIVATE
        -Wl,--whole-archive ${archives} -Wl,--no-whole-archive)
    lumeris_client_external_libraries(externals)
    target_link_libraries(lumeris_client_shared PUBLIC ${externals})
endfunction()

# The libraries a test links: client libraries become the shared library.
function(lumeris_test_libraries result)
    set(libs)
    foreach(lib ${ARGN})
        if(LUMERIS_TESTS_SHARED AND lib IN_LIST LUMERIS_CLIENT_LIBRARIES)
            set(lib lumeris_client_shared)
        endif()
        list(APPEND libs ${lib})
    endforeach()
    list(REMOVE_DUPLICATES libs)
    set(${result} ${libs} PARENT_SCOPE)
endfunction()
