# Installs every registered program with its desktop entry, icon, AppStream
# metadata and manual page, made here from the templates in desktop/ and
# docs/man/ and the program's own fields; debian/rules packs what lands here
# (dpkg-buildpackage).
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Releases.cmake)

get_property(ZORBINEK_PROGRAMS GLOBAL PROPERTY QUIZ_PROGRAMS)
set(ZORBINEK_ICON_SIZES 16 24 32 48 64 128 256)
# Made files, for the tests of the desktop files to read.
set(ZORBINEK_DESKTOP_DIR ${PROJECT_BINARY_DIR}/desktop)
set(QUIZ_RELEASES_XML "${ZORBINEK_RELEASES_XML}")
set(QUIZ_RELEASE_MONTH "${ZORBINEK_RELEASE_MONTH}")

# The paragraphs of a program's about.txt (separated by blank lines) as
# AppStream <p> elements and as manual page paragraphs.
function(quiz_about file xml roff)
    file(READ ${file} text)
    string(STRIP "${text}" text)
    string(REPLACE "&" "&amp;" escaped "${text}")
    string(REPLACE "<" "&lt;" escaped "${escaped}")
    string(REPLACE "\n" "\n      " escaped "      ${escaped}")
    string(REGEX REPLACE "\n[ \t]*\n+" "\n    </p>\n    <p>\n" paragraphs "${escaped}")
    set(${xml} "    <p>\n${paragraphs}\n    </p>" PARENT_SCOPE)
    # A line that begins with a dot or a quote would be a request to troff.
    string(REPLACE "\n." "\n\\&." text "\n${text}")
    string(REPLACE "\n'" "\n\\&'" text "${text}")
    string(SUBSTRING "${text}" 1 -1 text)
    string(REGEX REPLACE "\n[ \t]*\n+" "\n.PP\n" paragraphs "${text}")
    set(${roff} ".PP\n${paragraphs}" PARENT_SCOPE)
endfunction()

foreach(program IN LISTS ZORBINEK_PROGRAMS)
    foreach(field IN LISTS QUIZ_TEXT_FIELDS QUIZ_LIST_FIELDS)
        get_target_property(QUIZ_${field} ${program} QUIZ_${field})
    endforeach()
    get_target_property(folder ${program} SOURCE_DIR)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/about.txt)
    quiz_about(${folder}/about.txt QUIZ_ABOUT_XML QUIZ_ABOUT_ROFF)
    set(QUIZ_EXECUTABLE ${program})
    string(TOUPPER ${program} QUIZ_EXECUTABLE_UPPER)
    string(SUBSTRING "${QUIZ_SUMMARY}" 0 1 first)
    string(SUBSTRING "${QUIZ_SUMMARY}" 1 -1 rest)
    string(TOLOWER "${first}" first)
    set(QUIZ_SUMMARY_LOWER "${first}${rest}")
    # Desktop entries end each list with a semicolon.
    list(JOIN QUIZ_KEYWORDS ";" QUIZ_KEYWORDS)
    list(JOIN QUIZ_KEYWORDS_PL ";" QUIZ_KEYWORDS_PL)
    string(APPEND QUIZ_KEYWORDS ";")
    string(APPEND QUIZ_KEYWORDS_PL ";")
    set(others ${ZORBINEK_PROGRAMS})
    list(REMOVE_ITEM others ${program})
    set(QUIZ_SEE_ALSO "")
    foreach(other IN LISTS others)
        string(APPEND QUIZ_SEE_ALSO ".BR ${other} (1)\n")
    endforeach()
    string(STRIP "${QUIZ_SEE_ALSO}" QUIZ_SEE_ALSO)

    set(entry ${ZORBINEK_DESKTOP_DIR}/${QUIZ_DESKTOP_ID}.desktop)
    set(metainfo ${ZORBINEK_DESKTOP_DIR}/${QUIZ_DESKTOP_ID}.metainfo.xml)
    set(manual ${PROJECT_BINARY_DIR}/man/${program}.1)
    configure_file(${PROJECT_SOURCE_DIR}/desktop/quiz.desktop.in ${entry} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/desktop/quiz.metainfo.xml.in ${metainfo} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/docs/man/quiz.1.in ${manual} @ONLY)

    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    # The programs share one icon; each installs it under its own name.
    foreach(size IN LISTS ZORBINEK_ICON_SIZES)
        install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${program}.png)
    endforeach()
endforeach()
# The Debian package adds the copyright file and the changelog, and
# compresses the manual pages.

# The registered programs, one a line with its executable's place in the
# build, for the scripts that start or measure them (tools/run.sh, bench/).
set(listing "")
foreach(program IN LISTS ZORBINEK_PROGRAMS)
    get_target_property(folder ${program} BINARY_DIR)
    file(RELATIVE_PATH folder ${PROJECT_BINARY_DIR} ${folder})
    string(APPEND listing "${program} ${folder}/${program}\n")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/programs.txt "${listing}")
