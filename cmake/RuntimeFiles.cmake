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

# The picture files come from the program's own tables, one X(key, "file
# name") line each, so the build and the program never disagree. Sets out to
# the file names of the header's table, inside folder; key matches the entry's
# key; the table must hold count entries.
function(quorvane_table_files header key folder count what out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(READ ${header} text)
  string(REGEX MATCHALL "X\\(${key}, \"[^\"]+\"\\)" lines "${text}")
  set(files "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^X\\(${key}, \"([^\"]+)\"\\).*" "\\1" file_name "${line}")
    list(APPEND files "${folder}/${file_name}")
  endforeach()
  list(LENGTH files found)
  if(NOT found EQUAL count)
    message(FATAL_ERROR "Expected ${count} ${what} in ${header}, found ${found}")
  endif()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

quorvane_table_files(${QUORVANE_TOP_DIR}/src/platform/Pictures.h "[A-Za-z0-9_]+"
  ${QUORVANE_RUNTIME_DIR}/Resources 45 "application pictures" QUORVANE_ART_OUTPUTS)
foreach(name airway-anatomy.png ecg-strip.png splint.png star-of-life.png)
  list(APPEND QUORVANE_ART_OUTPUTS "${QUORVANE_RUNTIME_DIR}/Pictures/${name}")
endforeach()
# The skill sheets, by the viewer's own table of titles and files.
quorvane_table_files(${QUORVANE_TOP_DIR}/src/exam/SkillSheets.h "\"[^\"]+\""
  ${QUORVANE_RUNTIME_DIR}/Pictures 16 "skill sheets" skill_sheet_files)
list(APPEND QUORVANE_ART_OUTPUTS ${skill_sheet_files})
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
