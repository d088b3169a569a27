find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# The icon is drawn once, as SVG; every PNG is rendered from it at build time.
set(VLNOPLET_ICON_SVG ${PROJECT_SOURCE_DIR}/main_window/icon/vlnoplet.svg)

# vlnoplet_render_icon(SIZE OUTPUT): renders the icon as a SIZE x SIZE PNG.
function(vlnoplet_render_icon size output)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${output} ${VLNOPLET_ICON_SVG}
        DEPENDS ${VLNOPLET_ICON_SVG}
        COMMENT "Rendering the icon at ${size} x ${size}"
        VERBATIM)
endfunction()
