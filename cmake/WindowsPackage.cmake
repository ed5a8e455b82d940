# The Windows deliverables of every registered program: an MSI that a
# school installs on a whole computer room (target msi) and a portable zip
# of the executables (target zip), both with the licence texts, and both
# the same bytes from every build of one commit.
get_property(ZORBINEK_PROGRAMS GLOBAL PROPERTY QUIZ_PROGRAMS)
# Never to change, and in capitals as Windows Installer compares it: it
# knows every version of the package as one product by it, so a newer one
# replaces an older one.
set(ZORBINEK_UPGRADE_CODE 33BB38B1-F8E2-48CC-86D5-FA2E2ED306C6)
string(UUID ZORBINEK_PRODUCT_CODE NAMESPACE ${ZORBINEK_UPGRADE_CODE} NAME "product ${PROJECT_VERSION}" TYPE SHA1 UPPER)

# Every time stamp in the packages is the release's, as the changelog gives it.
set(ZORBINEK_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(NOT ZORBINEK_SOURCE_DATE_EPOCH)
    execute_process(COMMAND dpkg-parsechangelog -l ${PROJECT_SOURCE_DIR}/debian/changelog -STimestamp
        OUTPUT_VARIABLE ZORBINEK_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()

# The licences: the programs', and those of what they carry inside (the
# fonts, Qt and libjpeg), as the Debian packages they are built from state
# them, with the full texts those refer to.
set(ZORBINEK_LICENCES
    zorbinek.txt=${PROJECT_SOURCE_DIR}/debian/copyright
    GPL-3.txt=${PROJECT_SOURCE_DIR}/COPYING
    fonts-wine.txt=/usr/share/doc/fonts-wine/copyright
    fonts-liberation.txt=/usr/share/doc/fonts-liberation/copyright
    fonts-comic-neue.txt=/usr/share/doc/fonts-comic-neue/copyright
    qt.txt=/usr/share/doc/libqt6core6/copyright
    libjpeg-turbo.txt=/usr/share/doc/libjpeg62-turbo/copyright
    GPL-2.txt=/usr/share/common-licenses/GPL-2
    LGPL-2.1.txt=/usr/share/common-licenses/LGPL-2.1
    LGPL-3.txt=/usr/share/common-licenses/LGPL-3
)

set(stage ${PROJECT_BINARY_DIR}/windows-stage)
set(indent "          ")
set(ZORBINEK_PROGRAM_COMPONENTS "")
set(ZORBINEK_LICENCE_COMPONENTS "")
set(ZORBINEK_COMPONENT_REFS "")
set(staged "")
set(stage_commands "")
foreach(program IN LISTS ZORBINEK_PROGRAMS)
    get_target_property(title ${program} QUIZ_TITLE_PL)
    get_target_property(summary ${program} QUIZ_SUMMARY_PL)
    string(MAKE_C_IDENTIFIER ${program} id)
    # The shortcut names the file itself: an advertised one (what wixl makes
    # of a shortcut inside its file) points at the feature, which Wine's and
    # locked-down installers do not turn into a link.
    string(UUID guid NAMESPACE ${ZORBINEK_UPGRADE_CODE} NAME "component ${program}" TYPE SHA1 UPPER)
    string(APPEND ZORBINEK_PROGRAM_COMPONENTS
        "${indent}<Component Id=\"${id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
        "${indent}  <File Id=\"${id}.exe\" Name=\"${program}.exe\" Source=\"${program}.exe\" KeyPath=\"yes\"/>\n"
        "${indent}  <Shortcut Id=\"${id}.lnk\" Directory=\"ProgramMenuFolder\" Name=\"${title}\"\n"
        "${indent}            Target=\"[#${id}.exe]\" Description=\"${summary}\" WorkingDirectory=\"INSTALLDIR\"/>\n"
        "${indent}</Component>\n")
    string(APPEND ZORBINEK_COMPONENT_REFS "      <ComponentRef Id=\"${id}\"/>\n")
    list(APPEND stage_commands COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${program}> ${stage}/${program}.exe)
    list(APPEND staged ${program}.exe)
endforeach()
foreach(licence IN LISTS ZORBINEK_LICENCES)
    string(REPLACE "=" ";" pair ${licence})
    list(GET pair 0 name)
    list(GET pair 1 source)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source}, a licence the Windows packages carry, is missing")
    endif()
    string(MAKE_C_IDENTIFIER "licence_${name}" id)
    string(UUID guid NAMESPACE ${ZORBINEK_UPGRADE_CODE} NAME "licence ${name}" TYPE SHA1 UPPER)
    string(APPEND ZORBINEK_LICENCE_COMPONENTS
        "${indent}  <Component Id=\"${id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
        "${indent}    <File Id=\"${id}\" Name=\"${name}\" Source=\"licences/${name}\" KeyPath=\"yes\"/>\n"
        "${indent}  </Component>\n")
    string(APPEND ZORBINEK_COMPONENT_REFS "      <ComponentRef Id=\"${id}\"/>\n")
    list(APPEND stage_commands COMMAND ${CMAKE_COMMAND} -E copy ${source} ${stage}/licences/${name})
    list(APPEND staged licences/${name})
endforeach()
string(REGEX REPLACE "\n$" "" ZORBINEK_PROGRAM_COMPONENTS "${ZORBINEK_PROGRAM_COMPONENTS}")
string(REGEX REPLACE "\n$" "" ZORBINEK_LICENCE_COMPONENTS "${ZORBINEK_LICENCE_COMPONENTS}")
string(REGEX REPLACE "\n$" "" ZORBINEK_COMPONENT_REFS "${ZORBINEK_COMPONENT_REFS}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/zorbinek.wxs.in ${stage}/zorbinek.wxs @ONLY)

# The files as they go into both packages, dated the release.
set(stamp ${stage}/.staged)
add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/licences
    ${stage_commands}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/mainicon.ico ${stage}/mainicon.ico
    COMMAND touch -d @${ZORBINEK_SOURCE_DATE_EPOCH} ${staged} mainicon.ico
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    WORKING_DIRECTORY ${stage}
    DEPENDS ${ZORBINEK_PROGRAMS} ${PROJECT_SOURCE_DIR}/debian/copyright ${PROJECT_SOURCE_DIR}/COPYING
    COMMENT "Gathering the files of the Windows packages"
    VERBATIM)

set(ZORBINEK_MSI ${PROJECT_BINARY_DIR}/zorbinek-${PROJECT_VERSION}.msi)
add_custom_command(OUTPUT ${ZORBINEK_MSI}
    # wixl writes the strings in the code page of this language, and
    # dates the files in its cabinet in local time.
    COMMAND ${CMAKE_COMMAND} -E env WINDOWS_LANGUAGE=pl TZ=UTC SOURCE_DATE_EPOCH=${ZORBINEK_SOURCE_DATE_EPOCH}
        wixl --arch x64 --output ${ZORBINEK_MSI}.new zorbinek.wxs
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZORBINEK_SOURCE_DATE_EPOCH}
        /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/windows/finish_msi.py ${ZORBINEK_MSI}.new 1250 ${ZORBINEK_UPGRADE_CODE}
    COMMAND ${CMAKE_COMMAND} -E rename ${ZORBINEK_MSI}.new ${ZORBINEK_MSI}
    WORKING_DIRECTORY ${stage}
    DEPENDS ${stamp} ${stage}/zorbinek.wxs ${PROJECT_SOURCE_DIR}/tools/windows/finish_msi.py
    COMMENT "Making the MSI package"
    VERBATIM)
add_custom_target(msi ALL DEPENDS ${ZORBINEK_MSI})

set(ZORBINEK_ZIP ${PROJECT_BINARY_DIR}/zorbinek-${PROJECT_VERSION}-windows.zip)
add_custom_command(OUTPUT ${ZORBINEK_ZIP}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZORBINEK_SOURCE_DATE_EPOCH}
        /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/windows/portable_zip.py ${ZORBINEK_ZIP} ${staged}
    WORKING_DIRECTORY ${stage}
    DEPENDS ${stamp} ${PROJECT_SOURCE_DIR}/tools/windows/portable_zip.py
    COMMENT "Making the portable zip"
    VERBATIM)
add_custom_target(zip ALL DEPENDS ${ZORBINEK_ZIP})
