# Installs both programs with their desktop entries, icons and AppStream
# metadata; debian/rules packs what lands here (dpkg-buildpackage).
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

# A manual page per program, naming the release. The Debian package adds
# the copyright file and the changelog, and compresses the pages.
foreach(program fractions-quiz coordinates-quiz)
    configure_file(${PROJECT_SOURCE_DIR}/docs/man/${program}.1.in ${PROJECT_BINARY_DIR}/man/${program}.1 @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/man/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
