# What a program needs on Windows beyond its code: one .exe that carries
# everything (no DLL beside it), its icon, version and manifest, the GUI
# subsystem, and the same bytes from every build of one commit.
include(${CMAKE_CURRENT_LIST_DIR}/Releases.cmake)

# The cross-built Qt and libjpeg (CMAKE_PREFIX_PATH, as tools/windows/build.sh
# gives them) lie outside the compiler's own prefix, to which the toolchain
# confines every search for libraries.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
string(REPLACE "." "," QUIZ_VERSION_COMMAS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
set(QUIZ_VERSION_DOTS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} --codepage=65001")

# No build folder in the objects, so the executable is the same wherever it
# is built.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)

# Called by add_quiz_program, whose fields (QUIZ_PRODUCT, QUIZ_TITLE_PL)
# it reads.
function(quiz_windows_executable name)
    set(QUIZ_EXECUTABLE ${name})
    set(QUIZ_ICON ${PROJECT_SOURCE_DIR}/assets/mainicon.ico)
    set(QUIZ_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${name}.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.manifest.in ${QUIZ_MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc @ONLY)
    target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc APPEND PROPERTY OBJECT_DEPENDS ${QUIZ_ICON} ${QUIZ_MANIFEST})
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)
    # The compiler's own libraries linked in too; no link time stamp.
    target_link_options(${name} PRIVATE -static -s -Wl,--no-insert-timestamp)
endfunction()
