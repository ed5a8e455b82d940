# The Debian package's description of the programs it holds, one paragraph
# for each registered program from its summary, written as the substitution
# variable zorbinek:Programs that debian/control's Description names and
# debian/rules hands to dh_gencontrol. The lines are wrapped to fit a
# package description; ${Newline} is dpkg's own line break.

# TEXT's words on lines of at most WIDTH characters, joined with ${Newline}.
function(package_wrap text width out)
    string(REGEX REPLACE " +" ";" words "${text}")
    set(wrapped "")
    set(line "")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(line STREQUAL "")
            set(line "${word}")
        elseif(length GREATER width)
            string(APPEND wrapped "${line}\${Newline}")
            set(line "${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    set(${out} "${wrapped}${line}" PARENT_SCOPE)
endfunction()

get_property(package_programs GLOBAL PROPERTY QUIZ_PROGRAMS)
set(package_paragraphs)
foreach(program IN LISTS package_programs)
    get_target_property(product ${program} QUIZ_PRODUCT)
    get_target_property(summary ${program} QUIZ_SUMMARY)
    package_wrap("${program} (${product}): ${summary}." 72 paragraph)
    list(APPEND package_paragraphs "${paragraph}")
endforeach()
# An empty line between them, which dpkg writes as a lone dot.
list(JOIN package_paragraphs "\${Newline}\${Newline}" package_text)
file(WRITE ${PROJECT_BINARY_DIR}/package-description.substvars "zorbinek:Programs=${package_text}\n")
