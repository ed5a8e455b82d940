# A program registered without one of its fields is refused when the project
# is configured, with an error that names the field, since every field ends
# up in the desktop entry, the metadata, the manual page or the windows:
#   cmake -DROOT=<source folder> -DSCRATCH=<empty folder> -P check_registration.cmake
# For each field, a project of its own is configured in SCRATCH that
# registers a program with every field but that one, its folder otherwise
# as the registration asks.

# A whole registration, field by field; each case leaves one out.
set(fields PRODUCT DESKTOP_ID TITLE TITLE_PL SUMMARY SUMMARY_PL KEYWORDS KEYWORDS_PL UNITS)
set(given_PRODUCT Probny)
set(given_DESKTOP_ID pl.zorbinek.ProbnyQuiz)
set(given_TITLE "\"Trial quiz\"")
set(given_TITLE_PL "\"Próbne ćwiczenia\"")
set(given_SUMMARY "\"Exercises on nothing in particular\"")
set(given_SUMMARY_PL "\"Ćwiczenia z niczego\"")
set(given_KEYWORDS "trial school")
set(given_KEYWORDS_PL "próba szkoła")
set(given_UNITS "Unit7")

set(faults "")
set(case 0)
foreach(left_out IN LISTS fields)
    # Numbered, for the error's folder not to name the field itself.
    math(EXPR case "${case} + 1")
    set(project ${SCRATCH}/registration-${case})
    file(REMOVE_RECURSE ${project})
    set(registration "")
    foreach(field IN LISTS fields)
        if(NOT field STREQUAL left_out)
            string(APPEND registration "\n    ${field} ${given_${field}}")
        endif()
    endforeach()
    file(WRITE ${project}/CMakeLists.txt
        "cmake_minimum_required(VERSION 3.25)\n"
        "project(registration LANGUAGES NONE)\n"
        "include(${ROOT}/cmake/Quiz.cmake)\n"
        "add_quiz_program(probny-quiz${registration}\n)\n")
    file(WRITE ${project}/about.txt "A trial program, with nothing in it.\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${project}/build
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # CMake breaks a long error over lines.
    string(REGEX REPLACE "[ \t\n]+" " " said "${output}")
    if(result EQUAL 0)
        string(APPEND faults "\nwithout ${left_out}: configured without an error")
    elseif(NOT said MATCHES "add_quiz_program\\(probny-quiz\\).*[^A-Z_]${left_out}([^A-Z_]|$)")
        string(APPEND faults "\nwithout ${left_out}: the error does not name it:\n${output}")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "A registration lacking a field:${faults}")
endif()
