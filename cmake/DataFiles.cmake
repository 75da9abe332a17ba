# vexa_ship_text(<source> <file name>)
# Puts a text file into the program directory in the form that the program reads: code page 1250 with CR LF.
# The source is ordinary UTF-8; a character that the code page lacks fails the build.
function(vexa_ship_text source file_name)
    find_program(VEXA_ICONV iconv REQUIRED)
    cmake_path(ABSOLUTE_PATH source)
    set(converted ${CMAKE_CURRENT_BINARY_DIR}/${file_name})
    add_custom_command(OUTPUT ${converted}
        COMMAND sed "s/$/\\r/" ${source} > ${converted}.utf8
        COMMAND ${VEXA_ICONV} -f UTF-8 -t CP1250 -o ${converted} ${converted}.utf8
        DEPENDS ${source}
        COMMENT "Converting ${file_name}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER "text_${file_name}" target)
    add_custom_target(${target} ALL DEPENDS ${converted})
    add_dependencies(deliverables ${target})
    install(FILES ${converted} DESTINATION .)
endfunction()
