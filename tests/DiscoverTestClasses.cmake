# Run after a test executable is built: asks it for its test classes and writes a CTest file
# with one entry per class, each running the executable with that class as its filter.
# Arguments: EXECUTABLE, NAME (the executable's target), WORKING_DIRECTORY, OUTPUT.
execute_process(COMMAND "${EXECUTABLE}" --list-test-classes
                OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NAME} could not list its test classes (${result}):\n${errors}")
endif()
string(REGEX MATCHALL "[^\n]+" classes "${listing}")
if(NOT classes)
  message(FATAL_ERROR "${NAME} has no test class")
endif()
set(script "")
foreach(class IN LISTS classes)
  # tallyfen::TestCheckAll runs as test_checks.TestCheckAll
  string(REGEX REPLACE ".*::" "" short "${class}")
  set(test "${NAME}.${short}")
  string(APPEND script
    "add_test([=[${test}]=] [=[${EXECUTABLE}]=])\n"
    "set_tests_properties([=[${test}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKING_DIRECTORY}]=]"
    " ENVIRONMENT [=[TALLYFEN_TEST_CLASS=${class}]=] LABELS [=[${NAME}]=])\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${script}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
