# helmpanel_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [TIMEOUT <s>]
#                    [OWN_NETNS] [XVFB])
# Builds one test executable and registers it with CTest. Qt tests run on the offscreen platform
# with a fresh sandbox device root (see scripts/make-sandbox-root) in HELMPANEL_TEST_TEMPLATE.
# OWN_NETNS runs the test in a private network namespace of its own (scripts/in-netns), for tests that
# add interfaces and addresses or listen on fixed ports. XVFB gives the test a private Xvfb screen
# (scripts/with-xvfb) for OpenGL: the offscreen platform draws GL through it, and a test may pick xcb.
function(helmpanel_add_test)
    cmake_parse_arguments(T "OWN_NETNS;XVFB" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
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
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HELMPANEL_SOURCE_DIR=${PROJECT_SOURCE_DIR};HELMPANEL_TOOLS_DIR=${PROJECT_SOURCE_DIR}/tools;HELMPANEL_DEVROOT_TEMPLATE=${PROJECT_SOURCE_DIR}/dev/root")
endfunction()
