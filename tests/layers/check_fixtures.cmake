# The layers check catches what it is for: run on small trees made in
# SCRATCH, each with a table of layers and one fault, it fails naming the
# fault's file and line, and on the tree without a fault it passes:
#   cmake -DCHECK=<check_includes.cmake> -DSCRATCH=<empty folder> -P check_fixtures.cmake
cmake_minimum_required(VERSION 3.25)

# The tree every case starts from, without a fault: its document's table
# has its rows on lines 5 to 8.
set(table_rows
    "| `speech/` | nothing | no |"
    "| `engine/` | `speech/` (the language a message is told in) | no |"
    "| `vcl/` | nothing | yes |"
    "| a program's folder | `engine/`, `vcl/` | yes |")
set(base_files
    speech/Spoken.h "#pragma once\n#include <string>\n"
    engine/Answer.h "#pragma once\n"
    engine/Answer.cpp "#include \"engine/Answer.h\"\n#include \"speech/Spoken.h\"\n#include <vector>\n"
    vcl/Form.h "#pragma once\n#include <QWidget>\n"
    quiz/CMakeLists.txt "add_quiz_program(probny-quiz\n    PRODUCT Probny\n)\n"
    quiz/Forms.cpp "#include \"engine/Answer.h\"\n#include \"vcl/Form.h\"\n#include <QString>\n"
    tests/test_answer.cpp "#include \"engine/Answer.h\"\n")

set(faults "")
set(case 0)
# check(WHAT [EXPECT text] [FILES path text ...] [ROW row] [REPLACE old new]
#       [DOC text]): the base tree with the files written over it, a row put
# after the table's last, a text of the document replaced, or another
# document; the check must fail with EXPECT in its error, or pass without.
function(check what)
    cmake_parse_arguments(PARSE_ARGV 1 CASE "" "EXPECT;ROW;DOC" "FILES;REPLACE")
    math(EXPR number "${case} + 1")
    set(case ${number} PARENT_SCOPE)
    set(tree ${SCRATCH}/tree-${number})
    file(REMOVE_RECURSE ${tree})
    set(rows ${table_rows} ${CASE_ROW})
    list(JOIN rows "\n" rows)
    set(doc "# Layers\n\n| folder | may include (of ours) | may use Qt |\n|---|---|---|\n${rows}\n\nText after the table.\n")
    if(CASE_REPLACE)
        list(GET CASE_REPLACE 0 old)
        list(GET CASE_REPLACE 1 new)
        string(REPLACE "${old}" "${new}" doc "${doc}")
    endif()
    if(DEFINED CASE_DOC)
        set(doc "${CASE_DOC}")
    endif()
    file(WRITE ${tree}/docs/architecture.md "${doc}")
    set(files ${base_files} ${CASE_FILES})
    while(files)
        list(POP_FRONT files path text)
        file(WRITE ${tree}/${path} "${text}")
    endwhile()
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${CHECK}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # CMake breaks a long error over lines.
    string(REGEX REPLACE "[ \t\n]+" " " said "${output}")
    if(NOT DEFINED CASE_EXPECT)
        if(NOT result EQUAL 0)
            string(APPEND faults "\n${what}: refused:\n${output}")
        endif()
    elseif(result EQUAL 0)
        string(APPEND faults "\n${what}: passed")
    else()
        string(FIND "${said}" "${CASE_EXPECT}" found)
        if(found EQUAL -1)
            string(APPEND faults "\n${what}: the error does not say \"${CASE_EXPECT}\":\n${output}")
        endif()
    endif()
    set(faults "${faults}" PARENT_SCOPE)
endfunction()

check("the tree without a fault")
check("a folder including one its row does not give it, below a line a CMake list cannot hold"
    FILES engine/Bad.cpp "// [ left open; ] \\\n\n#include \"vcl/Form.h\"\n"
    EXPECT "engine/Bad.cpp:3: engine/ may not include vcl/ (docs/architecture.md:6)")
check("an include written with spaces and angle brackets"
    FILES engine/Bad.cpp "  #  include   <vcl/Form.h>\n"
    EXPECT "engine/Bad.cpp:1: engine/ may not include vcl/")
check("a folder without Qt including it"
    FILES speech/Bad.h "#pragma once\n#include <QString>\n"
    EXPECT "speech/Bad.h:2: speech/ may not use Qt (docs/architecture.md:5)")
check("a program's folder including a folder of ours the table does not name"
    FILES quiz/Bad.cpp "#include <tests/helper.h>\n"
    EXPECT "quiz/Bad.cpp:1: quiz/ may not include tests/ (docs/architecture.md:8)")
check("a second program's folder, found by its registration, including the first"
    FILES other/CMakeLists.txt "add_quiz_program(inny-quiz)\n" other/Forms.cpp "#include \"vcl/Form.h\"\n#include \"quiz/Forms.h\"\n"
    EXPECT "other/Forms.cpp:2: other/ may not include quiz/")
check("a row taking away what a folder includes"
    REPLACE "| `engine/` | `speech/` (the language a message is told in) | no |" "| `engine/` | nothing | no |"
    EXPECT "engine/Answer.cpp:2: engine/ may not include speech/ (docs/architecture.md:6)")
check("a row taking away Qt"
    REPLACE "| `vcl/` | nothing | yes |" "| `vcl/` | nothing | no |"
    EXPECT "vcl/Form.h:2: vcl/ may not use Qt (docs/architecture.md:7)")
check("a row for a folder that is not there"
    ROW "| `model/` | `engine/` | no |"
    EXPECT "docs/architecture.md:9: model/ is not a folder of the tree")
check("a row giving a folder that is not there"
    ROW "| `vcl/` | `widgets/` | yes |"
    EXPECT "docs/architecture.md:9: widgets/ is not a folder of the tree")
check("a row without yes or no for Qt"
    ROW "| `vcl/` | nothing | perhaps |"
    EXPECT "docs/architecture.md:9: cannot read this row")
check("a row naming its folder without its marks"
    ROW "| engine | nothing | no |"
    EXPECT "docs/architecture.md:9: cannot read this row")
check("a program's row where no folder registers a program"
    FILES quiz/CMakeLists.txt "add_executable(probny Forms.cpp)\n"
    EXPECT "docs/architecture.md:8: no folder's CMakeLists.txt calls add_quiz_program")
check("a document without the table"
    DOC "# Layers\n\nNo table here.\n"
    EXPECT "docs/architecture.md: no table of layers")
if(faults)
    message(FATAL_ERROR "The layers check on trees with a fault:${faults}")
endif()
