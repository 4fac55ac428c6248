# Fails unless the library's dynamic symbol table defines exactly its JNI entry points.
set(expected
  JNI_OnLoad
  Java_com_sarvane_game_DesktopRenderer_drawFrame
  Java_com_sarvane_game_DesktopRenderer_enterBackground
  Java_com_sarvane_game_DesktopRenderer_enterForeground
  Java_com_sarvane_game_DesktopRenderer_release
  Java_com_sarvane_game_DesktopRenderer_setServerListHost
  Java_com_sarvane_game_DesktopRenderer_surfaceCreated
  Java_com_sarvane_game_game_LoginGame
  Java_com_sarvane_game_game_exit
  Java_com_sarvane_game_game_firstFinish
  Java_com_sarvane_game_game_pauseGame
  Java_com_sarvane_game_game_resumeGame
  Java_com_sarvane_game_game_setPercent
  Java_com_sarvane_game_game_setSdkLoginStatus)

execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(found)
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]+ [A-Za-z] ([^ ]+)$")
    list(APPEND found ${CMAKE_MATCH_1})
  endif()
endforeach()
list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found_text "${found}")
  string(REPLACE ";" "\n  " expected_text "${expected}")
  message(FATAL_ERROR "${LIBRARY} exports\n  ${found_text}\nexpected exactly\n  ${expected_text}")
endif()
message(STATUS "exports: ${found}")
