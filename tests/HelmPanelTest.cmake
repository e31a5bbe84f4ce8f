# helmpanel_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [TIMEOUT <s>]
#                    [OWN_NETNS] [XVFB] [ASAN])
# Builds one test executable and registers it with CTest. Qt tests run on the offscreen platform, with
# the program's event dispatcher (Qt's own, not GLib's) and a fresh sandbox device root (see
# scripts/make-sandbox-root) in HELMPANEL_TEST_TEMPLATE.
# OWN_NETNS runs the test in a private network namespace of its own (scripts/in-netns), for tests that
# add interfaces and addresses or listen on fixed ports. XVFB gives the test a private Xvfb screen
# (scripts/with-xvfb) for OpenGL: the offscreen platform draws GL through it, and a test may pick xcb.
# ASAN builds the test's own sources with AddressSanitizer and makes its first report fail the test (leaks
# are not looked for); a test that takes code apart or races it lists that code's sources among its own, or
# links a library built so (helmpanel_asan_program), since the project's libraries are built without it.
# What every test's process finds in its environment (also for tests that run a tool directly).
set(HELMPANEL_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_NO_GLIB=1;HELMPANEL_SOURCE_DIR=${PROJECT_SOURCE_DIR};HELMPANEL_TOOLS_DIR=${PROJECT_SOURCE_DIR}/tools;HELMPANEL_DEVROOT_TEMPLATE=${PROJECT_SOURCE_DIR}/dev/root")

function(helmpanel_add_test)
    cmake_parse_arguments(T "OWN_NETNS;XVFB;ASAN" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
    # Every test may say how long it waits for another process (tests/support/Waits.h).
    target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    set(_environment ${HELMPANEL_TEST_ENVIRONMENT})
    if(T_ASAN)
        target_compile_options(${T_NAME} PRIVATE -fsanitize=address -fno-omit-frame-pointer)
        target_link_options(${T_NAME} PRIVATE -fsanitize=address)
        list(APPEND _environment "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:halt_on_error=1")
    endif()
    set(_command $<TARGET_FILE:${T_NAME}>)
    if(T_XVFB)
        list(PREPEND _command ${PROJECT_SOURCE_DIR}/scripts/with-xvfb)
    endif()
    if(T_OWN_NETNS)
        list(PREPEND _command ${PROJECT_SOURCE_DIR}/scripts/in-netns)
    endif()
    add_test(NAME ${T_NAME} COMMAND ${_command})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        LABELS "${T_LABELS}"
        ENVIRONMENT "${_environment}")
endfunction()

# Fuzz targets. They are built with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in a
# build of their own, <build>/fuzz, which configures this same source tree with HELMPANEL_FUZZING on, so
# that every library a target links (Qt code, store, data model, stacks) is instrumented too. The main
# build makes that build as one of its targets and registers a short run of each fuzzer with CTest;
# scripts/fuzz runs them longer.
if(HELMPANEL_FUZZING)
    add_custom_target(helmpanel_fuzzers)
else()
    find_program(HELMPANEL_CLANG clang)
    find_program(HELMPANEL_CLANGXX clang++)
    if(HELMPANEL_CLANG AND HELMPANEL_CLANGXX)
        include(ExternalProject)
        set(_fuzz_flags "-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer")
        ExternalProject_Add(helmpanel_fuzz_build
            SOURCE_DIR ${PROJECT_SOURCE_DIR}
            BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz
            CMAKE_GENERATOR Ninja
            CMAKE_CACHE_ARGS
                -DHELMPANEL_FUZZING:BOOL=ON
                -DCMAKE_C_COMPILER:FILEPATH=${HELMPANEL_CLANG}
                -DCMAKE_CXX_COMPILER:FILEPATH=${HELMPANEL_CLANGXX}
                -DCMAKE_C_COMPILER_LAUNCHER:STRING=${CMAKE_C_COMPILER_LAUNCHER}
                -DCMAKE_CXX_COMPILER_LAUNCHER:STRING=${CMAKE_CXX_COMPILER_LAUNCHER}
                # Assertions stay on; -O1 keeps the runs fast and the stacks readable.
                -DCMAKE_BUILD_TYPE:STRING=Debug
                "-DCMAKE_C_FLAGS_DEBUG:STRING=-g -O1"
                "-DCMAKE_CXX_FLAGS_DEBUG:STRING=-g -O1"
                "-DCMAKE_C_FLAGS:STRING=${_fuzz_flags}"
                "-DCMAKE_CXX_FLAGS:STRING=${_fuzz_flags}"
            BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target helmpanel_fuzzers
            BUILD_ALWAYS ON
            INSTALL_COMMAND "")
        set(HELMPANEL_FUZZ_BUILD ON)
    endif()
endif()

# helmpanel_add_fuzzer(NAME <name> SOURCES <files...> LIBS <targets...> [SECONDS <s>])
# A libFuzzer target (its sources define LLVMFuzzerTestOneInput) whose seed inputs lie in corpus/<name>/
# beside the calling CMakeLists.txt, best written by corpus/<name>.py so that each seed says what it is.
# The test of the same name runs it for SECONDS (5 by default) over those seeds; any crash, sanitizer
# report, leak or input that takes more than 10 s fails it.
function(helmpanel_add_fuzzer)
    cmake_parse_arguments(F "" "NAME;SECONDS" "SOURCES;LIBS" ${ARGN})
    if(HELMPANEL_FUZZING)
        add_executable(${F_NAME} ${F_SOURCES})
        set_target_properties(${F_NAME} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
        target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
        target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
        add_dependencies(helmpanel_fuzzers ${F_NAME})
        return()
    endif()
    if(NOT HELMPANEL_FUZZ_BUILD)
        return()
    endif()
    if(NOT F_SECONDS)
        set(F_SECONDS 5)
    endif()
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${F_NAME})
        message(FATAL_ERROR "${F_NAME}: no seed corpus in ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${F_NAME}")
    endif()
    add_test(NAME ${F_NAME} COMMAND ${PROJECT_SOURCE_DIR}/scripts/fuzz --test ${F_NAME} ${F_SECONDS})
    math(EXPR _timeout "${F_SECONDS} + 120")
    set_tests_properties(${F_NAME} PROPERTIES
        TIMEOUT ${_timeout}
        LABELS fuzz
        ENVIRONMENT "BUILD_DIR=${CMAKE_BINARY_DIR};FUZZ_SEEDS=${CMAKE_CURRENT_SOURCE_DIR}/corpus/${F_NAME}")
endfunction()
