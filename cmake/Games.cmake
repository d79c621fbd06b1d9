# The build's one list of games and themes, tools/common/games.json, which the Python tools read as well:
# QUILLET_THEMES (grade order), QUILLET_GAMES (names without "Game_"), QUILLET_RECORDED_GAMES (the games
# whose tutorials are recorded from an autoplayed run) and quillet_game_content() (the content a game
# plays from). The registry test holds the list to the program's registry.
set(QUILLET_GAMES_LIST "${PROJECT_SOURCE_DIR}/tools/common/games.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${QUILLET_GAMES_LIST}")
file(READ "${QUILLET_GAMES_LIST}" QUILLET_GAMES_JSON)

set(QUILLET_THEMES "")
string(JSON theme_count LENGTH "${QUILLET_GAMES_JSON}" themes)
math(EXPR last_theme "${theme_count} - 1")
foreach(i RANGE ${last_theme})
  string(JSON theme GET "${QUILLET_GAMES_JSON}" themes ${i})
  list(APPEND QUILLET_THEMES "${theme}")
endforeach()

set(QUILLET_GAMES "")
set(QUILLET_RECORDED_GAMES "")
string(JSON game_count LENGTH "${QUILLET_GAMES_JSON}" games)
math(EXPR last_game "${game_count} - 1")
foreach(i RANGE ${last_game})
  string(JSON name GET "${QUILLET_GAMES_JSON}" games ${i} name)
  list(APPEND QUILLET_GAMES "${name}")
  string(JSON recorded ERROR_VARIABLE no_flag GET "${QUILLET_GAMES_JSON}" games ${i} recorded)
  if(NOT no_flag AND recorded)
    list(APPEND QUILLET_RECORDED_GAMES "${name}")
  endif()
endforeach()

# The packed content file (a path under the assets, with its extension) game `name` plays from; empty
# for a game without one.
function(quillet_game_content name out)
  set(content "")
  string(JSON count LENGTH "${QUILLET_GAMES_JSON}" games)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON entry_name GET "${QUILLET_GAMES_JSON}" games ${i} name)
    if(entry_name STREQUAL name)
      string(JSON content ERROR_VARIABLE missing GET "${QUILLET_GAMES_JSON}" games ${i} content)
      if(missing)
        set(content "")
      else()
        set(content "${content}.json")
      endif()
    endif()
  endforeach()
  set(${out} "${content}" PARENT_SCOPE)
endfunction()
