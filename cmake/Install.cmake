# Installs both programs with their desktop entries, icons and AppStream
# metadata, and packs them into one Debian package:
#   cmake --build build --target package    ->  build/zorbinek_<version>_<arch>.deb
include(GNUInstallDirs)

# Each program's desktop and metadata files are named after its AppStream id.
get_property(ZORBINEK_APPS GLOBAL PROPERTY QUIZ_PROGRAMS)
set(ZORBINEK_ICON_SIZES 16 24 32 48 64 128 256)

install(TARGETS fractions-quiz coordinates-quiz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
while(ZORBINEK_APPS)
    list(POP_FRONT ZORBINEK_APPS program id)
    install(FILES ${PROJECT_SOURCE_DIR}/desktop/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/desktop/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # The programs share one icon; each installs it under its own name.
    foreach(size IN LISTS ZORBINEK_ICON_SIZES)
        install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${program}.png)
    endforeach()
endwhile()

# What a distribution expects beside the programs: the copyright file, the
# changelog and a manual page per program, compressed as Debian does
# (gzip -9n, no name or time stamp inside).
find_program(GZIP gzip REQUIRED)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(compressed)
macro(compress source target)
    add_custom_command(OUTPUT ${target} COMMAND ${GZIP} -9nc ${source} > ${target} DEPENDS ${source} VERBATIM)
    list(APPEND compressed ${target})
endmacro()
compress(${packaging}/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
foreach(program fractions-quiz coordinates-quiz)
    configure_file(${packaging}/${program}.1.in ${PROJECT_BINARY_DIR}/man/${program}.1 @ONLY)
    compress(${PROJECT_BINARY_DIR}/man/${program}.1 ${PROJECT_BINARY_DIR}/man/${program}.1.gz)
    install(FILES ${PROJECT_BINARY_DIR}/man/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(package-documents ALL DEPENDS ${compressed})
install(FILES ${packaging}/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorbinek)
set(CPACK_PACKAGE_VENDOR Zorbinek)
set(CPACK_PACKAGE_CONTACT "Zorbinek maintainers <maintainers@zorbinek.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Polish learning programs on fractions and coordinates")
set(CPACK_PACKAGE_DESCRIPTION
    "Two small desktop programs for schoolchildren, with a Polish interface:
fractions-quiz teaches ordinary fractions with rule windows and an
exercise sheet; coordinates-quiz teaches the rectangular coordinate
system the same way. Every picture and font is built into the programs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Library dependencies are read off the executables by dpkg-shlibdeps; Qt's
# Wayland platform is loaded at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-wayland)
include(CPack)
