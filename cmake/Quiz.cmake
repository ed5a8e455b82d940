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

# The pictures that window definitions name, each once, in order; a name
# with no file in assets/ is a configure error, but for the program's TITLE
# picture where the build draws it.
function(quiz_pictures out title)
    set(pictures)
    foreach(definition IN LISTS ARGN)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${definition})
        file(STRINGS ${definition} lines REGEX "\"Picture\": *\"[^\"]+\"")
        foreach(line IN LISTS lines)
            string(REGEX MATCH "\"Picture\": *\"([^\"]+)\"" found "${line}")
            set(drawn FALSE)
            if(CMAKE_MATCH_1 STREQUAL title AND TARGET picture-gen)
                set(drawn TRUE)
            endif()
            if(NOT EXISTS ${PROJECT_SOURCE_DIR}/assets/${CMAKE_MATCH_1} AND NOT drawn)
                set(hint "")
                if(CMAKE_MATCH_1 STREQUAL title)
                    set(hint " (the program's title picture: a build with ZORBINEK_TOOLS draws it there)")
                endif()
                message(FATAL_ERROR "${definition} names the picture ${CMAKE_MATCH_1}, which assets/ does not hold${hint}")
            endif()
            list(APPEND pictures ${CMAKE_MATCH_1})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES pictures)
    set(${out} ${pictures} PARENT_SCOPE)
endfunction()

# add_quiz_program(NAME PRODUCT name DESKTOP_ID id
#                  TITLE title TITLE_PL title SUMMARY text SUMMARY_PL text
#                  KEYWORDS word... KEYWORDS_PL word... UNITS unit...), called from
# the program's folder, which holds Forms.cpp (what the frame needs of a
# program, frame/Program.h), its main menu Unit1.json and, for every unit
# named, its definition UnitN.json and, where the window has code of its
# own, UnitN.cpp. The exercise sheet's code (Unit7) is the frame's. Every
# picture the definitions name, the About box's included, is built in.
# Makes the library NAME-windows (all windows, for the program and its
# tests) and the executable NAME. PRODUCT is the name the About box shows;
# DESKTOP_ID names the program's desktop entry and AppStream metadata. The
# titles, summaries and keywords (English and Polish) and the folder's
# about.txt (paragraphs of what the program holds) fill the desktop entry,
# the metadata and the manual page, which cmake/Install.cmake makes and
# installs for every program listed in the global property QUIZ_PROGRAMS.
set(QUIZ_TEXT_FIELDS PRODUCT DESKTOP_ID TITLE TITLE_PL SUMMARY SUMMARY_PL)
set(QUIZ_LIST_FIELDS KEYWORDS KEYWORDS_PL UNITS)
function(add_quiz_program name)
    cmake_parse_arguments(QUIZ "" "${QUIZ_TEXT_FIELDS}" "${QUIZ_LIST_FIELDS}" ${ARGN})
    if(QUIZ_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "add_quiz_program(${name}): unknown arguments ${QUIZ_UNPARSED_ARGUMENTS}")
    endif()
    foreach(field IN LISTS QUIZ_TEXT_FIELDS QUIZ_LIST_FIELDS)
        if(NOT QUIZ_${field})
            message(FATAL_ERROR "add_quiz_program(${name}) in ${CMAKE_CURRENT_SOURCE_DIR} gives no ${field}")
        endif()
    endforeach()
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/about.txt)
        message(FATAL_ERROR "add_quiz_program(${name}) in ${CMAKE_CURRENT_SOURCE_DIR}: the folder has no about.txt, "
                            "the paragraphs its metadata and manual page give")
    endif()
    foreach(unit IN LISTS QUIZ_UNITS ITEMS Unit1)
        if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${unit}.json)
            message(FATAL_ERROR "add_quiz_program(${name}) in ${CMAKE_CURRENT_SOURCE_DIR}: the folder has no ${unit}.json, "
                                "the definition of its window ${unit} (the main menu is Unit1, the others are UNITS)")
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY QUIZ_PROGRAMS ${name})
    set(frame ${PROJECT_SOURCE_DIR}/frame)
    set(windows ${name}-windows)

    set(sources ${frame}/Startup.cpp ${frame}/Unit1.cpp ${frame}/Unit10.cpp Forms.cpp)
    foreach(unit IN LISTS QUIZ_UNITS)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${unit}.cpp)
            list(APPEND sources ${unit}.cpp)
        endif()
    endforeach()
    add_library(${windows} STATIC ${sources})
    target_include_directories(${windows} PUBLIC ${frame} ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR})
    target_link_libraries(${windows} PUBLIC vcl sheet speech)
    target_compile_definitions(${windows} PRIVATE PROGRAM_PRODUCT="${QUIZ_PRODUCT}")
    # The project's version, for the About box and the command line alike.
    target_compile_definitions(${windows} PUBLIC PROGRAM_VERSION="${PROJECT_VERSION}")

    set(resources)
    macro(add_resource file alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        list(APPEND resources ${file})
    endmacro()
    add_resource(${CMAKE_CURRENT_SOURCE_DIR}/Unit1.json forms/Unit1.json)
    add_resource(${frame}/Unit10.json forms/Unit10.json)
    # How a voice reads the words the frame's and the program's texts write
    # without their Polish letters.
    add_resource(${frame}/spoken-spelling.json speech/frame.json)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/spoken-spelling.json)
        add_resource(${CMAKE_CURRENT_SOURCE_DIR}/spoken-spelling.json speech/program.json)
    endif()
    foreach(unit IN LISTS QUIZ_UNITS)
        add_resource(${CMAKE_CURRENT_SOURCE_DIR}/${unit}.json forms/${unit}.json)
    endforeach()
    set(definitions ${CMAKE_CURRENT_SOURCE_DIR}/Unit1.json ${frame}/Unit10.json)
    foreach(unit IN LISTS QUIZ_UNITS)
        list(APPEND definitions ${CMAKE_CURRENT_SOURCE_DIR}/${unit}.json)
    endforeach()
    # The title picture of its main menu: its product name, drawn by
    # tools/pictures (the target `pictures` draws every program's), and
    # here first where assets/ does not hold it yet.
    string(TOLOWER "title-${QUIZ_PRODUCT}.jpg" title)
    if(TARGET picture-gen)
        set_property(TARGET pictures APPEND PROPERTY PRODUCTS ${QUIZ_PRODUCT})
        if(NOT EXISTS ${PROJECT_SOURCE_DIR}/assets/${title})
            add_custom_command(OUTPUT ${PROJECT_SOURCE_DIR}/assets/${title}
                COMMAND picture-gen --title ${PROJECT_SOURCE_DIR}/assets ${QUIZ_PRODUCT}
                DEPENDS picture-gen
                COMMENT "Drawing ${title} into assets/" VERBATIM)
        endif()
    endif()
    quiz_pictures(pictures ${title} ${definitions})
    foreach(picture IN LISTS pictures)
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

    add_executable(${name} ${frame}/main.cpp ${frame}/CommandLine.cpp ${frame}/Console.cpp)
    target_link_libraries(${name} PRIVATE ${windows})
    if(WIN32)
        quiz_windows_executable(${name})
    else()
        # Its tables of library addresses read-only from the start.
        target_link_options(${name} PRIVATE -Wl,-z,relro,-z,now)
    endif()
    # What the program says of itself on the command line and to the
    # window system; the version comes with the windows library.
    target_compile_definitions(${name} PRIVATE
        PROGRAM_NAME="${name}" PROGRAM_DESKTOP_ID="${QUIZ_DESKTOP_ID}")
    # Its fields, as the target's properties QUIZ_<field>: for the desktop
    # entry, metadata and manual page, and for the tests.
    foreach(field IN LISTS QUIZ_TEXT_FIELDS QUIZ_LIST_FIELDS)
        set_property(TARGET ${name} PROPERTY QUIZ_${field} "${QUIZ_${field}}")
    endforeach()
    set_property(TARGET ${name} PROPERTY QUIZ_TITLE_PICTURE ${title})

    # Renders every window to PNG, for people to look at and for the README.
    if(ZORBINEK_TOOLS)
        add_executable(${name}-shots ${PROJECT_SOURCE_DIR}/tools/window_shots.cpp)
        target_link_libraries(${name}-shots PRIVATE ${windows})
    endif()
endfunction()
