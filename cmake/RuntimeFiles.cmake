# The files the program expects beside its executable: Resources/ (the
# application pictures), Pictures/ (sample question pictures and the skill
# sheets), Video/, "base dictionary/" (the spell checker's word list) and
# splash1.aif (the start-up chime). The pictures and the chime are drawn by our own art
# generator at build time; the word list is copied from the system's Hunspell
# en_US dictionary. The learned-word file is not made here: the program
# creates it empty when it is missing.
get_filename_component(QUORVANE_TOP_DIR ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

file(MAKE_DIRECTORY ${QUORVANE_RUNTIME_DIR}/Resources ${QUORVANE_RUNTIME_DIR}/Pictures
     ${QUORVANE_RUNTIME_DIR}/Video "${QUORVANE_RUNTIME_DIR}/base dictionary")

# ---- the art generator ----
file(GLOB QUORVANE_ARTGEN_SOURCES CONFIGURE_DEPENDS
     ${QUORVANE_TOP_DIR}/tools/artgen/*.cpp ${QUORVANE_TOP_DIR}/tools/artgen/*.h)
add_executable(quorvane-artgen ${QUORVANE_ARTGEN_SOURCES})
target_include_directories(quorvane-artgen PRIVATE ${QUORVANE_TOP_DIR}/src)
target_link_libraries(quorvane-artgen PRIVATE Qt6::Gui)
set_target_properties(quorvane-artgen PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/tools)

# The picture files come from the program's own table of pictures, one
# X(name, "file name") line each, so the build and the program never disagree.
set(QUORVANE_PICTURES_HEADER ${QUORVANE_TOP_DIR}/src/app/Pictures.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORVANE_PICTURES_HEADER})
file(READ ${QUORVANE_PICTURES_HEADER} pictures_header)
string(REGEX MATCHALL "X\\([A-Za-z0-9_]+, \"[^\"]+\"\\)" picture_lines "${pictures_header}")
set(QUORVANE_ART_OUTPUTS "")
foreach(line IN LISTS picture_lines)
  string(REGEX REPLACE "^X\\([A-Za-z0-9_]+, \"([^\"]+)\"\\).*" "\\1" file_name "${line}")
  list(APPEND QUORVANE_ART_OUTPUTS "${QUORVANE_RUNTIME_DIR}/Resources/${file_name}")
endforeach()
list(LENGTH QUORVANE_ART_OUTPUTS picture_count)
if(NOT picture_count EQUAL 45)
  message(FATAL_ERROR "Expected 45 application pictures in ${QUORVANE_PICTURES_HEADER}, "
                      "found ${picture_count}")
endif()
foreach(name airway-anatomy.png ecg-strip.png splint.png star-of-life.png)
  list(APPEND QUORVANE_ART_OUTPUTS "${QUORVANE_RUNTIME_DIR}/Pictures/${name}")
endforeach()
# The skill sheets, by the file names of the viewer's own table.
set(QUORVANE_SKILL_SHEETS_HEADER ${QUORVANE_TOP_DIR}/src/exam/SkillSheets.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORVANE_SKILL_SHEETS_HEADER})
file(READ ${QUORVANE_SKILL_SHEETS_HEADER} sheets_header)
string(REGEX MATCHALL "X\\(\"[^\"]+\", \"[^\"]+\"\\)" sheet_lines "${sheets_header}")
foreach(line IN LISTS sheet_lines)
  string(REGEX REPLACE "^X\\(\"[^\"]+\", \"([^\"]+)\"\\)$" "\\1" file_name "${line}")
  list(APPEND QUORVANE_ART_OUTPUTS "${QUORVANE_RUNTIME_DIR}/Pictures/${file_name}")
endforeach()
list(LENGTH sheet_lines sheet_count)
if(NOT sheet_count EQUAL 16)
  message(FATAL_ERROR "Expected 16 skill sheets in ${QUORVANE_SKILL_SHEETS_HEADER}, "
                      "found ${sheet_count}")
endif()
list(APPEND QUORVANE_ART_OUTPUTS "${QUORVANE_RUNTIME_DIR}/splash1.aif")

add_custom_command(
  OUTPUT ${QUORVANE_ART_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:quorvane-artgen> ${QUORVANE_RUNTIME_DIR}
  DEPENDS quorvane-artgen
  COMMENT "Drawing the application pictures and the start-up chime"
  VERBATIM)

# ---- the spell checker's word list ----
set(QUORVANE_HUNSPELL_DIR /usr/share/hunspell CACHE PATH
    "Folder holding the Hunspell en_US.dic and en_US.aff")
if(NOT EXISTS ${QUORVANE_HUNSPELL_DIR}/en_US.dic OR NOT EXISTS ${QUORVANE_HUNSPELL_DIR}/en_US.aff)
  message(FATAL_ERROR "No Hunspell en_US dictionary in ${QUORVANE_HUNSPELL_DIR} "
                      "(install hunspell-en-us: tools/install-deps.sh)")
endif()
set(QUORVANE_DICT "${QUORVANE_RUNTIME_DIR}/base dictionary/MagicSpeller SCOWL-6 base dict")
add_custom_command(
  OUTPUT "${QUORVANE_DICT}" "${QUORVANE_DICT}.aff"
  COMMAND ${CMAKE_COMMAND} -E copy ${QUORVANE_HUNSPELL_DIR}/en_US.dic "${QUORVANE_DICT}"
  COMMAND ${CMAKE_COMMAND} -E copy ${QUORVANE_HUNSPELL_DIR}/en_US.aff "${QUORVANE_DICT}.aff"
  DEPENDS ${QUORVANE_HUNSPELL_DIR}/en_US.dic ${QUORVANE_HUNSPELL_DIR}/en_US.aff
  COMMENT "Copying the spell checker's word list"
  VERBATIM)

add_custom_target(quorvane_runtime_files ALL
  DEPENDS ${QUORVANE_ART_OUTPUTS} "${QUORVANE_DICT}" "${QUORVANE_DICT}.aff")
