find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# quorvex_atlas(TARGET SOURCE folder OUTPUT folder) rasterises each GROUP/NAME.svg in a step of its own, then packs them.
function(quorvex_atlas target)
    cmake_parse_arguments(arg "" "SOURCE;OUTPUT" "" ${ARGN})
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RasterizeSprite.cmake)
    set(raster_folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_rasters)

    file(GLOB sprites CONFIGURE_DEPENDS RELATIVE ${arg_SOURCE} ${arg_SOURCE}/*/*.svg)
    list(TRANSFORM sprites REPLACE "\\.svg$" "")
    set(rasters "")
    foreach(sprite ${sprites})
        set(svg ${arg_SOURCE}/${sprite}.svg)
        set(png ${raster_folder}/${sprite}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSVG=${svg} -DPNG=${png} -P ${script}
            DEPENDS ${svg} ${script} COMMENT "Rasterising ${sprite}" VERBATIM)
        list(APPEND rasters ${png})
    endforeach()

    add_custom_command(OUTPUT ${arg_OUTPUT}/atlas.json
        COMMAND quorvex-atlas --sources ${arg_SOURCE} --rasters ${raster_folder} --output ${arg_OUTPUT} ${sprites}
        DEPENDS quorvex-atlas ${rasters} COMMENT "Packing ${target}" VERBATIM)
    add_custom_target(${target} DEPENDS ${arg_OUTPUT}/atlas.json)
endfunction()
