# Fails, naming the file and the line, where a folder includes one of ours
# it may not use, or Qt where it must stay without a toolkit:
#   cmake -DROOT=<source folder> -P check_includes.cmake
# The window layer knows no language, no exercise sheet and no scoring; the
# spoken form and the scoring are plain C++, built and tested alone, the
# scoring taking from the spoken form's Polish grammar only the rule that
# makes the points its messages tell agree with their noun.
cmake_minimum_required(VERSION 3.25)
set(our_folders engine speech vcl sheet frame fractions coordinates tests tools)
# folder: the folders of ours it may include.
set(allowed_engine speech)
set(allowed_speech "")
set(allowed_vcl "")
set(without_qt engine speech)

set(faults "")
foreach(folder engine speech vcl)
    file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    set(forbidden ${our_folders})
    list(REMOVE_ITEM forbidden ${folder} ${allowed_${folder}})
    foreach(source IN LISTS sources)
        file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS lines)
            if(line MATCHES "#[ \t]*include[ \t]*[\"<]([A-Za-z_]+)/" AND CMAKE_MATCH_1 IN_LIST forbidden)
                string(APPEND faults "\n${source}: ${folder}/ may not include ${CMAKE_MATCH_1}/: ${line}")
            endif()
            if(folder IN_LIST without_qt AND line MATCHES "#[ \t]*include[ \t]*<Q")
                string(APPEND faults "\n${source}: ${folder}/ is plain C++, without Qt: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes across the layers:${faults}")
endif()
