# Every refusal of add_quiz_program is made when the project is configured,
# with an error that says what is wrong, since every field ends up in the
# desktop entry, the metadata, the manual page or the windows, and every
# file of the folder in the program: a registration without one of its
# fields or with one it does not know, a folder without about.txt or the
# definition of a window, a definition naming a picture assets/ does not
# hold. Each error names the registration, or the definition and picture.
#   cmake -DROOT=<source folder> -DSCRATCH=<empty folder> -P check_registration.cmake
# For each case, a project of its own is configured in SCRATCH that
# registers a program, its registration and folder whole but for the fault.
cmake_minimum_required(VERSION 3.25)

# A whole registration, field by field.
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
# The whole folder it registers, path and text, with the frame's About box
# and the pictures its definitions name.
set(folder_files
    about.txt "A trial program, with nothing in it.\n"
    Unit1.json "{\n    \"Picture\": \"title-probny.jpg\"\n}\n"
    Unit7.json "{\n    \"Picture\": \"figure.jpg\"\n}\n"
    frame/Unit10.json "{\n}\n"
    assets/title-probny.jpg "not drawn"
    assets/figure.jpg "not drawn")

set(faults "")
set(case 0)
# refused(WHAT EXPECTED [LEAVE_OUT field] [ADD words] [WITHOUT path...]
#         [FILES path text...]): the registration without a field or with
# words added, the folder without some files or with others written over
# it; configuring must fail with an error matching EXPECTED.
function(refused what expected)
    cmake_parse_arguments(PARSE_ARGV 2 CASE "" "LEAVE_OUT;ADD" "WITHOUT;FILES")
    # Numbered, for the error's folder not to name the case itself.
    math(EXPR number "${case} + 1")
    set(case ${number} PARENT_SCOPE)
    set(project ${SCRATCH}/registration-${number})
    file(REMOVE_RECURSE ${project})
    # Words added come first: after the last field they would be its.
    set(registration "")
    foreach(field IN LISTS CASE_ADD fields)
        if(field STREQUAL CASE_ADD)
            string(APPEND registration "\n    ${CASE_ADD}")
        elseif(NOT field STREQUAL CASE_LEAVE_OUT)
            string(APPEND registration "\n    ${field} ${given_${field}}")
        endif()
    endforeach()
    file(WRITE ${project}/CMakeLists.txt
        "cmake_minimum_required(VERSION 3.25)\n"
        "project(registration LANGUAGES NONE)\n"
        "include(${ROOT}/cmake/Quiz.cmake)\n"
        "add_quiz_program(probny-quiz${registration}\n)\n")
    set(files ${folder_files} ${CASE_FILES})
    while(files)
        list(POP_FRONT files path text)
        if(NOT path IN_LIST CASE_WITHOUT)
            file(WRITE ${project}/${path} "${text}")
        endif()
    endwhile()
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${project}/build
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # CMake breaks a long error over lines.
    string(REGEX REPLACE "[ \t\n]+" " " said "${output}")
    if(result EQUAL 0)
        string(APPEND faults "\n${what}: configured without an error")
    elseif(NOT said MATCHES "${expected}")
        string(APPEND faults "\n${what}: the error does not say so (${expected}):\n${output}")
    endif()
    set(faults "${faults}" PARENT_SCOPE)
endfunction()

foreach(left_out IN LISTS fields)
    refused("without ${left_out}" "add_quiz_program\\(probny-quiz\\) in [^ ]+ gives no ${left_out}([^A-Z_]|$)"
        LEAVE_OUT ${left_out})
endforeach()
refused("with a field it does not know" "add_quiz_program\\(probny-quiz\\): unknown arguments COLOUR;blue"
    ADD "COLOUR blue")
refused("a folder without about.txt" "add_quiz_program\\(probny-quiz\\) in [^ ]+: the folder has no about.txt"
    WITHOUT about.txt)
refused("a folder without its main menu's definition"
    "add_quiz_program\\(probny-quiz\\) in [^ ]+: the folder has no Unit1.json" WITHOUT Unit1.json)
refused("a folder without the definition of a unit it names"
    "add_quiz_program\\(probny-quiz\\) in [^ ]+: the folder has no Unit7.json" WITHOUT Unit7.json)
refused("a definition naming a picture assets/ does not hold"
    "/Unit7.json names the picture nowhere.jpg, which assets/ does not hold"
    FILES Unit7.json "{\n    \"Picture\": \"nowhere.jpg\"\n}\n")
refused("its title picture neither in assets/ nor drawn by the build"
    "/Unit1.json names the picture title-probny.jpg, which assets/ does not hold \\(the program's title picture"
    WITHOUT assets/title-probny.jpg)
if(faults)
    message(FATAL_ERROR "Registrations refused:${faults}")
endif()
