# cmake -P manual_page.cmake: one manual page from its scdoc text, with
# @PROJECT_VERSION@ filled in and, when GENERATOR is given, @COMMAND_TABLE@
# replaced by what `GENERATOR manual-sections` prints.
#   -DSOURCE=page.1.scd -DOUTPUT=page.1 -DSCDOC=scdoc -DVERSION=x.y.z [-DGENERATOR=program]
file(READ "${SOURCE}" text)
set(PROJECT_VERSION "${VERSION}")
if(GENERATOR)
  execute_process(COMMAND "${GENERATOR}" manual-sections OUTPUT_VARIABLE COMMAND_TABLE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} manual-sections failed: ${status}")
  endif()
endif()
string(CONFIGURE "${text}" text @ONLY)
file(WRITE "${OUTPUT}.scd" "${text}")
execute_process(COMMAND "${SCDOC}" INPUT_FILE "${OUTPUT}.scd" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "scdoc rejected ${SOURCE}")
endif()
