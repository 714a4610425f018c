# Build speed: the linker, one shared precompiled header of the Qt headers
# the code uses, and unity builds of the libraries.
#
# lumeris_speed_up_targets() runs once at the end of the top-level
# CMakeLists.txt and applies all of it to every target of the tree, so that a
# new library, test or benchmark needs no edit here.
#
# Unity builds compile the sources of a library in batches of
# LUMERIS_UNITY_BATCH_SIZE files, each batch as one translation unit. Two
# files of one batch then share a scope: file-local helpers (anonymous
# namespaces, static functions, constants) of the same name clash, and a
# macro or using-directive of one file reaches the next. Give such helpers
# distinct names; where a file cannot live with its neighbours, leave it out
# of the batches in its folder's CMakeLists.txt:
#   set_source_files_properties(Foo.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# A whole library leaves the batches with
#   set_target_properties(<target> PROPERTIES LUMERIS_NO_UNITY ON)
# and a target keeps away from the shared precompiled header with
#   set_target_properties(<target> PROPERTIES LUMERIS_NO_PCH ON)

option(LUMERIS_UNITY_BUILD "Compile the libraries in batches of sources" ON)
option(LUMERIS_PCH "Use one precompiled header of the Qt headers for all targets" ON)
set(LUMERIS_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch of a library")

# lld (or mold) links the many test executables several times faster than
# the default linker.
find_program(LUMERIS_FAST_LINKER NAMES ld.lld mold)
if(LUMERIS_FAST_LINKER)
    get_filename_component(fast_linker_name ${LUMERIS_FAST_LINKER} NAME)
    if(fast_linker_name STREQUAL "mold")
        add_link_options(-fuse-ld=mold)
    else()
        add_link_options(-fuse-ld=lld)
    endif()
endif()

if(LUMERIS_PCH AND CCACHE_PROGRAM)
    # ccache's preprocessor mode sees the precompiled header only so.
    add_compile_options(-fpch-preprocess)
endif()

# The precompiled headers live in two small targets of their own; every other
# target reuses one of them. GCC takes a precompiled header only when every
# macro defined on its command line is defined the same way where it is used,
# so each holder is compiled with the Qt module definitions that all of its
# users share: the library holder with QtCore's alone (the Qt headers in it
# do not look at the others), the test holder, which adds Qt Test's headers
# (they do look at them), with those of the modules every test links.
set(lumeris_pch_qt_modules Core Gui Widgets Network Qml Quick Test)
find_package(Qt5 5.15 REQUIRED COMPONENTS ${lumeris_pch_qt_modules})
set(lumeris_test_pch_qt_modules Core Gui Widgets Network Test)

# The Qt headers most sources include; a header that only a handful of files
# use stays out, or every file would pay for loading it.
set(lumeris_pch_headers
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QVector>
    <QtCore/QHash> <QtCore/QMap> <QtCore/QSet> <QtCore/QVariant> <QtCore/QPointer>
    <QtCore/QUrl> <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QTimer>
    <QtCore/QCoreApplication> <QtCore/QJsonDocument> <QtCore/QJsonObject>
    <QtCore/QJsonArray> <QtCore/QRegularExpression> <QtCore/QTemporaryDir>
    <QtCore/QAbstractListModel> <QtCore/QEvent>
    <QtGui/QGuiApplication> <QtGui/QWindow> <QtGui/QScreen> <QtGui/QColor> <QtGui/QImage>
    <QtGui/QIcon> <QtGui/QKeySequence>
    <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QAction> <QtWidgets/QMenu>
    <QtWidgets/QDialog> <QtWidgets/QLabel> <QtWidgets/QPushButton>
    <QtQml/QQmlEngine> <QtQml/QQmlContext> <QtQml/QQmlComponent>
    <QtQuick/QQuickItem> <QtQuick/QQuickWindow>)

function(lumeris_add_pch_holder name)
    cmake_parse_arguments(H "" "" "DEFINING_MODULES;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "// Builds a shared precompiled header.\n")
    add_library(${name} STATIC ${CMAKE_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF LUMERIS_NO_PCH ON)
    # Include folders and options of every module; definitions only of some.
    foreach(module ${lumeris_pch_qt_modules})
        target_include_directories(${name} SYSTEM PRIVATE
            $<TARGET_PROPERTY:Qt5::${module},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:Qt5::Core,INTERFACE_COMPILE_OPTIONS>)
    foreach(module ${H_DEFINING_MODULES})
        target_compile_definitions(${name} PRIVATE
            $<TARGET_PROPERTY:Qt5::${module},INTERFACE_COMPILE_DEFINITIONS>)
    endforeach()
    target_precompile_headers(${name} PRIVATE ${H_HEADERS})
endfunction()

function(lumeris_setup_pch)
    if(NOT LUMERIS_PCH)
        return()
    endif()
    lumeris_add_pch_holder(lumeris_pch DEFINING_MODULES Core HEADERS ${lumeris_pch_headers})
    lumeris_add_pch_holder(lumeris_test_pch DEFINING_MODULES ${lumeris_test_pch_qt_modules}
        HEADERS ${lumeris_pch_headers} <QtTest/QTest> <QtTest/QSignalSpy>)
    lumeris_test_code_options(lumeris_test_pch)
endfunction()

# Under the sanitizers the tests' own files cost two thirds of a cold build,
# most of it in optimising their long test functions, which the sanitizers
# have filled with checks: at -O1 a large page test takes 50 s of CPU, at -O0
# 17 s. The tests' own code is thin glue whose speed does not matter, so it
# is compiled at -O0, and it skips the vptr check, which instruments every
# polymorphic access and call. The client's code, which the tests exercise,
# keeps -O1 and every check. The precompiled header of the tests must match
# its users (__OPTIMIZE__ included), so it gets the same options; so do the
# benchmarks that use Qt Test, which the sanitizer build only compiles.
function(lumeris_test_code_options target)
    if(LUMERIS_SANITIZE)
        target_compile_options(${target} PRIVATE -O0 -fno-sanitize=vptr)
    endif()
endfunction()

# The Qt modules target links, directly or through the project's targets
# (names without the Qt5:: prefix).
function(lumeris_qt_modules target result)
    set(pending ${target})
    set(seen)
    set(modules)
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(current MATCHES "^Qt5::(.*)$")
            list(APPEND modules ${CMAKE_MATCH_1})
            continue()
        endif()
        if(NOT TARGET ${current})
            continue()
        endif()
        get_target_property(imported ${current} IMPORTED)
        if(imported)
            continue()
        endif()
        get_target_property(direct ${current} LINK_LIBRARIES)
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        foreach(lib ${direct} ${interface})
            if(lib AND NOT lib MATCHES "-NOTFOUND$" AND NOT lib MATCHES "^\\$<")
                list(APPEND pending ${lib})
            endif()
        endforeach()
    endwhile()
    set(${result} ${modules} PARENT_SCOPE)
endfunction()

function(lumeris_collect_targets dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        lumeris_collect_targets(${sub} sub_targets)
        list(APPEND targets ${sub_targets})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(lumeris_speed_up_targets)
    lumeris_setup_pch()
    lumeris_collect_targets(${CMAKE_SOURCE_DIR} targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        lumeris_qt_modules(${target} modules)
        if(NOT modules)
            continue()
        endif()
        get_target_property(no_pch ${target} LUMERIS_NO_PCH)
        if(LUMERIS_PCH AND NOT no_pch)
            set(holder lumeris_test_pch)
            foreach(module ${lumeris_test_pch_qt_modules})
                if(NOT module IN_LIST modules)
                    set(holder lumeris_pch)
                endif()
            endforeach()
            target_precompile_headers(${target} REUSE_FROM ${holder})
            if(holder STREQUAL "lumeris_test_pch")
                lumeris_test_code_options(${target})
            endif()
        endif()
        get_target_property(no_unity ${target} LUMERIS_NO_UNITY)
        if(LUMERIS_UNITY_BUILD AND type STREQUAL "STATIC_LIBRARY" AND NOT no_unity)
            set_target_properties(${target} PROPERTIES
                UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${LUMERIS_UNITY_BATCH_SIZE})
        endif()
    endforeach()
endfunction()
