# A tool folder's art.py draws its game's textures into Textures/<folder>; a stamp file stands for the
# whole set, since the script decides itself which pictures it writes. Sets <out_var> to the stamp.
function(quillet_tool_art out_var textures_folder comment)
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/art.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${QUILLET_TOOL_ENV} ${PYTHON3} -B "${CMAKE_CURRENT_SOURCE_DIR}/art.py"
      --out "${QUILLET_ASSETS_DIR}/Textures/${textures_folder}" --work "${CMAKE_CURRENT_BINARY_DIR}/art"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/art.py" ${QUILLET_PICTURE_TOOL} "${PROJECT_SOURCE_DIR}/tools/common/svgart.py"
    COMMENT "${comment}"
    VERBATIM)
  set(${out_var} "${stamp}" PARENT_SCOPE)
endfunction()

# Spoken clips and rendered pictures are kept in one cache per machine (tools/common/asset_cache.py), so
# another build folder or clone reuses them; the tools that make them run under QUILLET_TOOL_ENV.
if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(quillet_default_cache "$ENV{XDG_CACHE_HOME}/quillet")
else()
  set(quillet_default_cache "$ENV{HOME}/.cache/quillet")
endif()
set(QUILLET_ASSET_CACHE "${quillet_default_cache}" CACHE PATH
  "Folder of the clips and pictures the asset tools made, shared by the builds on this machine")
set(QUILLET_TOOL_ENV "${CMAKE_COMMAND}" -E env "QUILLET_ASSET_CACHE=${QUILLET_ASSET_CACHE}")
# What every cached clip or picture depends on besides its inputs.
set(QUILLET_PICTURE_TOOL "${PROJECT_SOURCE_DIR}/tools/common/svgpng.py"
  "${PROJECT_SOURCE_DIR}/tools/common/asset_cache.py")
set(QUILLET_SPEECH_TOOL "${PROJECT_SOURCE_DIR}/tools/speech/narrator.py" "${PROJECT_SOURCE_DIR}/tools/speech/speak.sh"
  "${PROJECT_SOURCE_DIR}/tools/common/asset_cache.py")
