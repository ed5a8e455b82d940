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
# Library dependencies are read off the executables by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
