# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's targets stand in layers, and each may link only targets of
# layers below its own: plotting at the bottom; the session of commands,
# the reading of fields and the saving of files above it; exploring and
# sound (beside each other, so neither knows the other); keeping and
# presenting the picture; the window; the programs. A target's include
# folder is its own, so a header of a target above is out of reach too.
#
#   vlnoplet_layer(TARGET RANK)
#   vlnoplet_check_layers()   at the end: a link that points up or sideways
#                             stops the configuration.

set_property(GLOBAL PROPERTY VLNOPLET_LAYERED_TARGETS "")

function(vlnoplet_layer target rank)
  set_property(TARGET ${target} PROPERTY VLNOPLET_LAYER ${rank})
  set_property(GLOBAL APPEND PROPERTY VLNOPLET_LAYERED_TARGETS ${target})
endfunction()

function(vlnoplet_check_layers)
  get_property(targets GLOBAL PROPERTY VLNOPLET_LAYERED_TARGETS)
  foreach(target ${targets})
    get_target_property(rank ${target} VLNOPLET_LAYER)
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(link ${links} ${interface})
      # $<LINK_ONLY:x> is how CMake passes a private link of a static library on.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT TARGET ${link})
        continue()
      endif()
      get_target_property(below ${link} VLNOPLET_LAYER)
      if(below STREQUAL "below-NOTFOUND")
        continue()
      endif()
      if(NOT below LESS rank)
        message(FATAL_ERROR "${target} (layer ${rank}) links ${link} (layer ${below}): links point down only")
      endif()
    endforeach()
  endforeach()
endfunction()
