# Builds one of the quiz programs from the shared frame and its own content
# folder, with every window definition, picture and font built in.

# Free faces from Debian's packages, built into the programs so that every
# machine shows the same letters.
set(QUIZ_FONT_FILES
    /usr/share/wine/fonts/ms_sans_serif.ttf                    # fonts-wine
    /usr/share/wine/fonts/tahoma.ttf                           # fonts-wine
    /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf  # fonts-liberation
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf # fonts-comic-neue
)
foreach(font IN LISTS QUIZ_FONT_FILES)
    if(NOT EXISTS "${font}")
        message(FATAL_ERROR "${font} is missing: install fonts-wine, fonts-liberation and fonts-comic-neue")
    endif()
endforeach()

# add_quiz_program(NAME DESKTOP_ID id UNITS unit... PICTURES file...), called
# from the program's folder, which holds Forms.cpp (what the frame needs of a
# program, frame/Program.h), its main menu Unit1.json and every unit named.
# Makes the library NAME-windows (all windows, for the program and its
# tests) and the executable NAME. DESKTOP_ID names the program's desktop
# entry and AppStream metadata (desktop/<id>.*), which cmake/Install.cmake
# installs for every program listed in the global property QUIZ_PROGRAMS.
function(add_quiz_program name)
    cmake_parse_arguments(QUIZ "" "DESKTOP_ID" "UNITS;PICTURES" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY QUIZ_PROGRAMS ${name} ${QUIZ_DESKTOP_ID})
    set(frame ${PROJECT_SOURCE_DIR}/frame)
    set(windows ${name}-windows)

    set(sources ${frame}/Unit1.cpp ${frame}/Unit10.cpp Forms.cpp)
    foreach(unit IN LISTS QUIZ_UNITS)
        list(APPEND sources ${unit}.cpp)
    endforeach()
    add_library(${windows} STATIC ${sources})
    target_include_directories(${windows} PUBLIC ${frame} ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR})
    target_link_libraries(${windows} PUBLIC vcl sheet)

    set(resources)
    macro(add_resource file alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        list(APPEND resources ${file})
    endmacro()
    add_resource(${CMAKE_CURRENT_SOURCE_DIR}/Unit1.json forms/Unit1.json)
    add_resource(${frame}/Unit10.json forms/Unit10.json)
    foreach(unit IN LISTS QUIZ_UNITS)
        add_resource(${CMAKE_CURRENT_SOURCE_DIR}/${unit}.json forms/${unit}.json)
    endforeach()
    foreach(picture IN LISTS QUIZ_PICTURES)
        add_resource(${PROJECT_SOURCE_DIR}/assets/${picture} assets/${picture})
    endforeach()
    add_resource(${PROJECT_SOURCE_DIR}/assets/mainicon.ico assets/mainicon.ico)
    foreach(font IN LISTS QUIZ_FONT_FILES)
        get_filename_component(font_name ${font} NAME)
        add_resource(${font} fonts/${font_name})
    endforeach()
    # Stored as they are, so that fonts and pictures are used where they lie
    # in the program rather than unpacked into copies at every start.
    qt_add_resources(${windows} ${name}-resources PREFIX / FILES ${resources} OPTIONS --no-compress)

    add_executable(${name} ${frame}/main.cpp ${frame}/CommandLine.cpp)
    target_link_libraries(${name} PRIVATE ${windows})
    # Its tables of library addresses read-only from the start.
    target_link_options(${name} PRIVATE -Wl,-z,relro,-z,now)
    # What the program says of itself on the command line and to the
    # window system; the version is the project's.
    target_compile_definitions(${name} PRIVATE
        PROGRAM_NAME="${name}" PROGRAM_VERSION="${PROJECT_VERSION}" PROGRAM_DESKTOP_ID="${QUIZ_DESKTOP_ID}")
    set_target_properties(${name} PROPERTIES DESKTOP_ID ${QUIZ_DESKTOP_ID})

    # Renders every window to PNG, for people to look at and for the README.
    if(ZORBINEK_TOOLS)
        add_executable(${name}-shots ${PROJECT_SOURCE_DIR}/tools/window_shots.cpp)
        target_link_libraries(${name}-shots PRIVATE ${windows})
    endif()
endfunction()
