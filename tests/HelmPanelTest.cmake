# helmpanel_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [TIMEOUT <s>]
#                    [OWN_NETNS])
# Builds one test executable and registers it with CTest. Qt tests run on the offscreen platform, with
# the program's event dispatcher (Qt's own, not GLib's) and a fresh sandbox device root (see
# scripts/make-sandbox-root) in HELMPANEL_TEST_TEMPLATE.
# OWN_NETNS runs the test in a private network namespace of its own (scripts/in-netns), for tests that
# add interfaces and addresses or listen on fixed ports.
function(helmpanel_add_test)
    cmake_parse_arguments(T "OWN_NETNS" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
    if(T_OWN_NETNS)
        add_test(NAME ${T_NAME} COMMAND ${PROJECT_SOURCE_DIR}/scripts/in-netns $<TARGET_FILE:${T_NAME}>)
    else()
        add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        LABELS "${T_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_NO_GLIB=1;HELMPANEL_SOURCE_DIR=${PROJECT_SOURCE_DIR};HELMPANEL_TOOLS_DIR=${PROJECT_SOURCE_DIR}/tools;HELMPANEL_DEVROOT_TEMPLATE=${PROJECT_SOURCE_DIR}/dev/root")
endfunction()
