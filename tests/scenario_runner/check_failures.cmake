# Runs failures.txt and compares the runner's report with failures.expected.

execute_process(COMMAND ${RUNNER} failures.txt OUTPUT_VARIABLE report RESULT_VARIABLE status)
file(READ failures.expected expected)
if(NOT status EQUAL 1 OR NOT report STREQUAL expected)
    message(FATAL_ERROR "exit status ${status} and this report:\n${report}")
endif()

execute_process(COMMAND ${RUNNER} /dev/null OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "exit status ${status} for a file without a case")
endif()
