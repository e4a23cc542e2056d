# Starts the game twice in a virtual display on an empty home folder. The first run, on an Italian
# system, stores its language; the second, on a German one, must read that setting back and keep
# Italian: a run that forgot it would store German.
#   cmake -DGAME=<korvastelle> -DXVFB_RUN=<xvfb-run> -DTIMEOUT=<timeout> -DHOME_DIR=<folder> -P this
file(REMOVE_RECURSE ${HOME_DIR})
file(MAKE_DIRECTORY ${HOME_DIR})
set(preferences ${HOME_DIR}/.local/share/korvastelle/preferences.json)

function(run_game language)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${HOME_DIR} --unset=XDG_DATA_HOME --unset=LC_ALL
            --unset=LC_MESSAGES LANG=${language} SDL_AUDIODRIVER=dummy
            ${XVFB_RUN} -a -s "-screen 0 1280x800x24"
            ${TIMEOUT} --preserve-status -s TERM 4 ${GAME}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The game on ${language} ended with ${status}:\n${output}")
  endif()
endfunction()

run_game(it_IT.UTF-8)
if(NOT EXISTS ${preferences})
  message(FATAL_ERROR "The first run left no ${preferences}")
endif()
file(READ ${preferences} first)
if(NOT first MATCHES "\"LOCALIZATION_ID\": \"Italian\"")
  message(FATAL_ERROR "The first run stored no Italian language:\n${first}")
endif()

run_game(de_DE.UTF-8)
file(READ ${preferences} second)
if(NOT second MATCHES "\"LOCALIZATION_ID\": \"Italian\"")
  message(FATAL_ERROR "The second run did not keep the stored language:\n${second}")
endif()
file(REMOVE_RECURSE ${HOME_DIR})
