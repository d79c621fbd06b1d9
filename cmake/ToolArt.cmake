# A tool folder's art.py draws its game's textures into Textures/<folder>; a stamp file stands for the
# whole set, since the script decides itself which pictures it writes. Sets <out_var> to the stamp.
function(quillet_tool_art out_var textures_folder comment)
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/art.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${PYTHON3} -B "${CMAKE_CURRENT_SOURCE_DIR}/art.py"
      --out "${QUILLET_ASSETS_DIR}/Textures/${textures_folder}" --work "${CMAKE_CURRENT_BINARY_DIR}/art"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/art.py" "${PROJECT_SOURCE_DIR}/tools/common/svgpng.py"
      "${PROJECT_SOURCE_DIR}/tools/common/svgart.py"
    COMMENT "${comment}"
    VERBATIM)
  set(${out_var} "${stamp}" PARENT_SCOPE)
endfunction()
