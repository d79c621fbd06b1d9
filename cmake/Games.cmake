# QUILLET_THEMES (grade order) and QUILLET_GAMES (names without "Game_") from the build's one list,
# tools/common/games.json, which the Python tools read as well.
set(QUILLET_GAMES_LIST "${PROJECT_SOURCE_DIR}/tools/common/games.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${QUILLET_GAMES_LIST}")
file(READ "${QUILLET_GAMES_LIST}" games_json)

function(quillet_json_list json key out)
  set(items "")
  string(JSON count LENGTH "${json}" ${key})
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON item GET "${json}" ${key} ${i})
    list(APPEND items "${item}")
  endforeach()
  set(${out} "${items}" PARENT_SCOPE)
endfunction()

quillet_json_list("${games_json}" themes QUILLET_THEMES)
quillet_json_list("${games_json}" games QUILLET_GAMES)
