# Installs the build into a scratch folder and checks what lands there:
#   cmake -DBUILD_DIR=... -DSTAGE=... -DPROGRAMS_AND_IDS=program=id,... -P check_install.cmake
file(REMOVE_RECURSE ${STAGE})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

# What every registered program installs: PROGRAMS_AND_IDS names each
# executable with its desktop id, "program=id,program=id".
string(REPLACE "," ";" apps "${PROGRAMS_AND_IDS}")
set(expected)
set(icons)
foreach(app IN LISTS apps)
    string(REPLACE "=" ";" app "${app}")
    list(GET app 0 program)
    list(GET app 1 id)
    list(APPEND expected
        usr/bin/${program}
        usr/share/applications/${id}.desktop
        usr/share/metainfo/${id}.metainfo.xml
        usr/share/man/man1/${program}.1)
    foreach(size 16 24 32 48 64 128 256)
        list(APPEND icons usr/share/icons/hicolor/${size}x${size}/apps/${program}.png)
    endforeach()
endforeach()
list(APPEND expected ${icons})

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${installed})
    set(extra ${installed})
    list(REMOVE_ITEM extra ${expected})
    message(FATAL_ERROR "installed files differ\n  missing: ${missing}\n  not expected: ${extra}")
endif()

# Each icon sits in the folder of its size: width and height from the PNG header.
foreach(icon IN LISTS icons)
    string(REGEX MATCH "/([0-9]+)x[0-9]+/" folder ${icon})
    set(size ${CMAKE_MATCH_1})
    file(READ ${STAGE}/${icon} header HEX OFFSET 16 LIMIT 8)
    string(SUBSTRING ${header} 0 8 width)
    string(SUBSTRING ${header} 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${icon} is ${width}x${height}")
    endif()
endforeach()

# The metadata as installed, beside the desktop entries it launches.
execute_process(COMMAND appstreamcli validate-tree --no-net ${STAGE} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree failed: ${result}")
endif()
file(REMOVE_RECURSE ${STAGE})
