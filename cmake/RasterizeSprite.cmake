# Run as a script: draws SVG into PNG with RSVG_CONVERT, at the scale that the drawing asks for.
file(READ ${SVG} drawing)
set(scale 1)
if(drawing MATCHES "<svg[^>]*data-scale=[\"']([^\"']*)")
    set(scale ${CMAKE_MATCH_1})
endif()

cmake_path(GET PNG PARENT_PATH folder)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${RSVG_CONVERT} --zoom ${scale} --output ${PNG} ${SVG} COMMAND_ERROR_IS_FATAL ANY)
