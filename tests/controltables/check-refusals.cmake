# Builds each refused control table of refused.cpp and fails unless every one
# is refused with the message that names its fault; the accepted table is
# built with the rest of the tests.
#
#   cmake -DBUILD_DIR=<build tree> -P check-refusals.cmake
cmake_minimum_required(VERSION 3.25)

set(faults
    "the member cannot hold this kind of control"
    "the member cannot hold this kind of control"
    "the member cannot hold this kind of control"
    "the member cannot hold this kind of control"
    "a row binds a member of another class than the table's"
    "a control is named by a label that is not in the table"
    "a control is named by a label that is not in the table"
    "two controls have the same name"
    "the tab places leave a gap"
    "two controls have the same tab place"
    "a handler is given to a control that has no event"
    "two controls show the same table column")

set(failed "")
set(case 0)
foreach(fault IN LISTS faults)
    math(EXPR case "${case} + 1")
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target control_table_refused_${case}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(FIND "${output}" "${fault}" at)
    if(result EQUAL 0)
        list(APPEND failed "case ${case} compiled; it should be refused: ${fault}")
    elseif(at EQUAL -1)
        list(APPEND failed "case ${case} was refused, but not for \"${fault}\":\n${output}")
    endif()
endforeach()

if(failed)
    string(JOIN "\n" report ${failed})
    message(FATAL_ERROR "${report}")
endif()
message(STATUS "every faulty control table was refused for its fault")
