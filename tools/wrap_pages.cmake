# cmake -DFROM=folder -DTO=folder -P wrap_pages.cmake: makes a movie of each plain-text page, for the help window.

file(GLOB pages RELATIVE ${FROM} ${FROM}/*.txt)
foreach(page IN LISTS pages)
    file(READ ${FROM}/${page} text)
    string(REGEX REPLACE "([\\\\\"])" "\\\\\\1" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    cmake_path(REPLACE_EXTENSION page LAST_ONLY .qml)
    file(WRITE ${TO}/${page} "import \"../Movie/components\"\n\nHelpPage { source: \"${text}\" }\n")
endforeach()
