# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's modules (loaded_module): Qt plugins loaded on first use.
#
#   vlnoplet_module(TARGET NAME FOLDER USER PREFIX)
#
# names TARGET's file NAME, installs it in the program's library folder
# FOLDER (lib/vlnoplet/FOLDER; on Windows beside the program) and builds it
# at the same place relative to the window's program, so the program finds
# it in the build tree as installed. USER, which loads it, is given
# PREFIX_FOLDER (that folder relative to the program's) and PREFIX_FILE,
# and is built after it.
function(vlnoplet_module target name folder user prefix)
  if(WIN32)
    set(relative .)
  else()
    file(RELATIVE_PATH relative ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
         ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/vlnoplet/${folder})
  endif()
  if(WIN32 AND CMAKE_RUNTIME_OUTPUT_DIRECTORY)
    # Qt puts Windows programs together, and the module goes beside them.
    set(built ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  else()
    set(built ${PROJECT_BINARY_DIR}/window/${relative})
  endif()
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${built}
    RUNTIME_OUTPUT_DIRECTORY ${built})
  if(WIN32)
    install(TARGETS ${target} LIBRARY DESTINATION . RUNTIME DESTINATION .)
  else()
    install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/vlnoplet/${folder})
  endif()
  target_compile_definitions(${user} PRIVATE ${prefix}_FOLDER="${relative}"
                             ${prefix}_FILE="$<TARGET_FILE_NAME:${target}>")
  add_dependencies(${user} ${target})
endfunction()
