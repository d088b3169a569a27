# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Variables of the caller's environment that would change what a test sees
# (the platform, the scale, the theme, a display); each test starts with
# none of them but those it sets itself.
set(VLNOPLET_CALLER_VARIABLES
    QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
    QT_SCALE_FACTOR_ROUNDING_POLICY QT_FONT_DPI QT_STYLE_OVERRIDE QT_LOGGING_RULES QT_ACCESSIBILITY
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON DISPLAY WAYLAND_DISPLAY PULSE_SERVER QTEST_FUNCTION_TIMEOUT X11_RUN_SCREEN
    X11_RUN_WINDOW_MANAGER)

# Sanitizer builds run several times slower: their presets stretch every
# time limit by this factor.
set(VLNOPLET_TEST_TIME_FACTOR 1 CACHE STRING "Factor on every test's time limits")

# vlnoplet_test_properties(NAME LABEL label [TIMEOUT seconds] [SET VAR=value ...])
# Every test: a label (unit, window, desktop, package, fuzz), a time limit
# (120 s unless given), each test function of a Qt test ended after 30 s
# (both times VLNOPLET_TEST_TIME_FACTOR),
# and an environment of its own.
function(vlnoplet_test_properties name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL;TIMEOUT" "SET")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  math(EXPR arg_TIMEOUT "${arg_TIMEOUT} * ${VLNOPLET_TEST_TIME_FACTOR}")
  math(EXPR function_timeout "30000 * ${VLNOPLET_TEST_TIME_FACTOR}")
  set(settings QTEST_FUNCTION_TIMEOUT=${function_timeout} ${arg_SET})
  set(modifications)
  foreach(variable ${VLNOPLET_CALLER_VARIABLES})
    set(value)
    foreach(setting ${settings})
      if(setting MATCHES "^${variable}=(.*)$")
        set(value "set:${CMAKE_MATCH_1}")
      endif()
    endforeach()
    if(NOT value)
      set(value "unset:")
    endif()
    list(APPEND modifications "${variable}=${value}")
  endforeach()
  set_tests_properties(${name} PROPERTIES LABELS ${arg_LABEL} TIMEOUT ${arg_TIMEOUT}
                       ENVIRONMENT_MODIFICATION "${modifications}")
endfunction()

# vlnoplet_add_qt_test(NAME SOURCES ... LIBRARIES ... [LABEL label])
# Builds one Qt Test program and registers it with CTest on the offscreen
# platform, so no test ever needs a display.
function(vlnoplet_add_qt_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;LIBRARIES")
  if(NOT arg_LABEL)
    set(arg_LABEL unit)
  endif()
  qt_add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LIBRARIES})
  add_test(NAME ${name} COMMAND ${name})
  vlnoplet_test_properties(${name} LABEL ${arg_LABEL} SET QT_QPA_PLATFORM=offscreen)
endfunction()
