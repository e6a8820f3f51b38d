# Checks that the folders of src/ depend one way. src/platform is at the
# bottom, the data layer (src/data) above it, the windows above both and the
# program's start (src/start) at the top:
# - a file of src/platform includes nothing of src/data nor of a window folder
#   (every other folder of src/, src/start among them);
# - a file of src/data includes no header of a window folder and, neither
#   itself nor through the headers of src/ and of Qt it includes, a Qt Widgets
#   header: a Qt header is judged by what it brings in (every header of Qt
#   Print Support brings in Qt Widgets), not by its folder's name;
# - no file of src/ outside src/start includes a header of src/start.
#
#   cmake -DSOURCE_DIR=<top of the checkout> -DQT_WIDGETS_DIR=<QtWidgets headers>
#         [-DQT_GUI_DIR=<QtGui headers>] [-DQT_CORE_DIR=<QtCore headers>]
#         -P CheckLayers.cmake
# With -DPLANTED_FAULTS=<scratch folder> it instead plants each kind of fault
# in a small tree there and fails unless the check finds every one of them
# (and passes the same tree without them).
cmake_minimum_required(VERSION 3.25)

if(NOT QT_WIDGETS_DIR OR NOT IS_DIRECTORY "${QT_WIDGETS_DIR}")
  message(FATAL_ERROR "No Qt Widgets headers at '${QT_WIDGETS_DIR}': the check cannot run")
endif()

# The names a file includes to reach the Qt Widgets module: every header of
# the module's folder, less the few that only forward to QtGui or QtCore.
file(GLOB widget_headers LIST_DIRECTORIES false RELATIVE "${QT_WIDGETS_DIR}" "${QT_WIDGETS_DIR}/*")
foreach(other_dir IN ITEMS "${QT_GUI_DIR}" "${QT_CORE_DIR}")
  if(other_dir AND IS_DIRECTORY "${other_dir}")
    file(GLOB other_headers LIST_DIRECTORIES false RELATIVE "${other_dir}" "${other_dir}/*")
    list(REMOVE_ITEM widget_headers ${other_headers})
  endif()
endforeach()
list(LENGTH widget_headers widget_header_count)
if(widget_header_count LESS 50)
  message(FATAL_ERROR "Only ${widget_header_count} Qt Widgets headers in ${QT_WIDGETS_DIR}: the check cannot run")
endif()

# The folders of the Qt modules, where a Qt header is looked for: the one
# that holds Qt Widgets' folder holds the others. A name found in several
# (QtWidgets/qaction.h only forwards to QtGui/qaction.h) is taken from Qt Core
# and Qt Gui first and from Qt Widgets last.
cmake_path(SET QT_WIDGETS_DIR NORMALIZE "${QT_WIDGETS_DIR}")
get_filename_component(qt_include_root "${QT_WIDGETS_DIR}" DIRECTORY)
file(GLOB qt_module_dirs LIST_DIRECTORIES true "${qt_include_root}/Qt*")
list(FILTER qt_module_dirs EXCLUDE REGEX "/QtWidgets$")
foreach(first_dir IN ITEMS "${QT_GUI_DIR}" "${QT_CORE_DIR}")
  if(first_dir AND IS_DIRECTORY "${first_dir}")
    list(REMOVE_ITEM qt_module_dirs "${first_dir}")
    list(PREPEND qt_module_dirs "${first_dir}")
  endif()
endforeach()
list(APPEND qt_module_dirs "${QT_WIDGETS_DIR}")

# For the functions below that keep their answers: when the answer kept
# under key is there, sets out to it and returns from the calling function.
macro(layers_recall key out)
  get_property(layers_known GLOBAL PROPERTY "${key}" SET)
  if(layers_known)
    get_property(layers_answer GLOBAL PROPERTY "${key}")
    set(${out} "${layers_answer}" PARENT_SCOPE)
    return()
  endif()
endmacro()

# Keeps the answer under key and sets out to it.
macro(layers_keep key answer out)
  set_property(GLOBAL PROPERTY "${key}" "${answer}")
  set(${out} "${answer}" PARENT_SCOPE)
endmacro()

# Sets out to the includes of file, one "<name>" or "\"name\"" each (every
# include written, also one under a condition). A file is read once.
function(layers_includes file out)
  layers_recall("layers_includes_${file}" ${out})
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(result "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"]).*" "\\1" inc "${line}")
    list(APPEND result "${inc}")
  endforeach()
  layers_keep("layers_includes_${file}" "${result}" ${out})
endfunction()

# Sets out to the file that an include of file names, or empty: a quoted name
# is looked for beside the file first, then below each folder of roots.
function(layers_find file inc roots out)
  string(REGEX REPLACE "^[<\"](.*)[>\"]$" "\\1" name "${inc}")
  set(candidates "")
  if(inc MATCHES "^\"")
    get_filename_component(dir "${file}" DIRECTORY)
    list(APPEND candidates "${dir}/${name}")
  endif()
  foreach(root IN LISTS roots)
    list(APPEND candidates "${root}/${name}")
  endforeach()
  foreach(candidate IN LISTS candidates)
    if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
      cmake_path(SET candidate NORMALIZE "${candidate}")
      set(${out} "${candidate}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# Sets out to the file of src/ that an include of file names, or empty.
function(layers_resolve src file inc out)
  layers_find("${file}" "${inc}" "${src}" found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Sets out to the Qt header that an include of file names, or empty (a header
# of src/, of the system or of another library): besides the file, as a path
# below the Qt folders ("QtCore/qstring.h") or in a module's folder ("QString").
function(layers_qt_resolve file inc out)
  layers_find("${file}" "${inc}" "" found)
  if(found)
    set(${out} "${found}" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "^[<\"](.*)[>\"]$" "\\1" name "${inc}")
  layers_recall("layers_qt_${name}" ${out})
  layers_find("${file}" "<${name}>" "${qt_include_root};${qt_module_dirs}" found)
  layers_keep("layers_qt_${name}" "${found}" ${out})
endfunction()

# Sets out to the first Qt Widgets header that the Qt header brings in, itself
# or through the Qt headers it includes, or empty. Known answers are kept.
function(layers_qt_widgets header out)
  layers_recall("layers_brings_${header}" ${out})
  set(answer "")
  set(queue "${header}")
  set(seen "${header}")
  while(queue AND NOT answer)
    list(POP_FRONT queue current)
    get_filename_component(dir "${current}" DIRECTORY)
    get_filename_component(name "${current}" NAME)
    if(dir STREQUAL QT_WIDGETS_DIR AND name IN_LIST widget_headers)
      file(RELATIVE_PATH answer "${qt_include_root}" "${current}")
      break()
    endif()
    get_property(known GLOBAL PROPERTY "layers_brings_${current}" SET)
    if(known AND NOT current STREQUAL header)
      # Its answer is known: what it brings in need not be walked again.
      get_property(answer GLOBAL PROPERTY "layers_brings_${current}")
      continue()
    endif()
    layers_includes("${current}" includes)
    foreach(inc IN LISTS includes)
      layers_qt_resolve("${current}" "${inc}" next)
      if(next AND NOT next IN_LIST seen)
        list(APPEND seen "${next}")
        list(APPEND queue "${next}")
      endif()
    endforeach()
  endwhile()
  layers_keep("layers_brings_${header}" "${answer}" ${out})
endfunction()

# True in out when the include names a Qt Widgets header.
function(layers_is_widgets inc out)
  string(REGEX REPLACE "^[<\"](.*)[>\"]$" "\\1" name "${inc}")
  set(${out} FALSE PARENT_SCOPE)
  if(name STREQUAL "QtWidgets" OR name MATCHES "^QtWidgets/")
    set(${out} TRUE PARENT_SCOPE)
  elseif(name IN_LIST widget_headers)
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# Sets out to every break of the layering in the tree whose src/ folder is src.
function(layers_check src out)
  cmake_path(SET src NORMALIZE "${src}")
  set(found "")
  file(GLOB top_entries LIST_DIRECTORIES true RELATIVE "${src}" "${src}/*")
  set(windows "")
  foreach(entry IN LISTS top_entries)
    if(IS_DIRECTORY "${src}/${entry}" AND NOT entry MATCHES "^(platform|data)$")
      list(APPEND windows "${entry}")
    endif()
  endforeach()
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${src}/*.h" "${src}/*.hpp" "${src}/*.cpp")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH rel "${src}" "${file}")
    string(REGEX MATCH "^[^/]+" layer "${rel}")
    if(NOT rel MATCHES "/")
      set(layer "")
    endif()
    layers_includes("${file}" includes)
    foreach(inc IN LISTS includes)
      # The folder of src/ the included file is in, by where it is found, or
      # by its name when it is not there.
      layers_resolve("${src}" "${file}" "${inc}" target)
      if(target)
        file(RELATIVE_PATH first "${src}" "${target}")
      else()
        string(REGEX REPLACE "^[<\"](.*)[>\"]$" "\\1" first "${inc}")
      endif()
      if(first MATCHES "^([^/]+)/")
        set(first "${CMAKE_MATCH_1}")
      else()
        set(first "")
      endif()
      if(layer MATCHES "^(platform|data)$" AND first AND first IN_LIST windows)
        list(APPEND found "src/${rel} includes ${inc}, a header of the window folder src/${first}")
      elseif(layer STREQUAL "platform" AND first STREQUAL "data")
        list(APPEND found "src/${rel} includes ${inc}: the platform layer is below the data layer")
      elseif(NOT layer STREQUAL "start" AND first STREQUAL "start")
        list(APPEND found "src/${rel} includes ${inc}: only the start includes the start")
      endif()
    endforeach()
    if(layer STREQUAL "data")
      # Every header this file reaches through src/, with the first include
      # on the way to it.
      set(ways "")
      set(queue "${file}")
      set(seen "${file}")
      set(via_${file} "")
      while(queue)
        list(POP_FRONT queue current)
        layers_includes("${current}" includes)
        foreach(inc IN LISTS includes)
          layers_resolve("${src}" "${current}" "${inc}" next)
          # What the include is: a Qt Widgets header by its name, or a Qt
          # header that brings one in.
          layers_is_widgets("${inc}" widgets)
          set(what "the Qt Widgets header ${inc}")
          if(NOT widgets AND NOT next)
            layers_qt_resolve("${current}" "${inc}" qt_header)
            if(qt_header)
              layers_qt_widgets("${qt_header}" brought)
              if(brought)
                set(widgets TRUE)
                set(what "${inc}, which brings in the Qt Widgets header ${brought}")
              endif()
            endif()
          endif()
          if(widgets)
            # One fault for each include of the file that leads to Widgets.
            if(via_${current})
              set(way "${via_${current}}")
            else()
              set(way "${inc}")
            endif()
            if(NOT way IN_LIST ways)
              list(APPEND ways "${way}")
              if(via_${current})
                list(APPEND found "src/${rel} includes ${what} through ${way}")
              else()
                list(APPEND found "src/${rel} includes ${what}")
              endif()
            endif()
          endif()
          if(next AND NOT next IN_LIST seen)
            list(APPEND seen "${next}")
            list(APPEND queue "${next}")
            if(via_${current})
              set(via_${next} "${via_${current}}")
            else()
              set(via_${next} "${inc}")
            endif()
          endif()
        endforeach()
      endwhile()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(NOT PLANTED_FAULTS)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/src/data" OR NOT IS_DIRECTORY "${SOURCE_DIR}/src/platform")
    message(FATAL_ERROR "No src/data and src/platform below '${SOURCE_DIR}'")
  endif()
  layers_check("${SOURCE_DIR}/src" faults)
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "The layers do not read one way:\n  ${text}")
  endif()
  message(STATUS "The layers read one way")
  return()
endif()

# ---- the check finds what is planted, and nothing in a sound tree ----
set(tree "${PLANTED_FAULTS}/src")
file(REMOVE_RECURSE "${PLANTED_FAULTS}")
file(WRITE "${tree}/platform/Controls.h" "#pragma once\n#include <QLabel>\n")
file(WRITE "${tree}/platform/Services.h" "#pragma once\n#include <QImage>\n#include <QtCore/QString>\n")
file(WRITE "${tree}/platform/Video.h" "#pragma once\n#include <QVideoWidget>\n")
# Qt headers of other modules that bring in no Qt Widgets header pass, also
# one whose name Qt Widgets' folder forwards to Qt Gui.
file(WRITE "${tree}/data/Database.h"
     "#pragma once\n#include <QColor>\n#include <QPageLayout>\n#include <QMediaPlayer>\n#include <qaction.h>\n#include \"platform/Services.h\"\n")
file(WRITE "${tree}/data/Database.cpp" "#include \"data/Database.h\"\n#include <sqlite3.h>\n")
file(WRITE "${tree}/quiz/frmMain.h" "#pragma once\n#include \"data/Database.h\"\n#include \"platform/Controls.h\"\n")
file(WRITE "${tree}/start/Startup.cpp" "#include \"quiz/frmMain.h\"\n")
layers_check("${tree}" faults)
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "A sound tree was found at fault:\n  ${text}")
endif()

# Each planted file with the words its fault must be reported with.
set(planted
  "data/Cursor.h|#include \"quiz/frmMain.h\"|src/data/Cursor.h includes \"quiz/frmMain.h\""
  "data/Values.cpp|  #  include <QWidget>|src/data/Values.cpp includes the Qt Widgets header <QWidget>"
  "data/Paths.cpp|#include <QtWidgets/QApplication>|Qt Widgets header <QtWidgets/QApplication>"
  "data/Colours.cpp|#include \"platform/Controls.h\"|<QLabel> through \"platform/Controls.h\""
  "data/Builder.cpp|#include \"Cursor2.h\"|<QComboBox> through \"Cursor2.h\""
  "data/Printing.cpp|#include <QPrintDialog>|src/data/Printing.cpp includes <QPrintDialog>, which brings in the Qt Widgets header QtWidgets/"
  "data/Preview.cpp|#include <QtPrintSupport/qprintpreviewwidget.h>|which brings in the Qt Widgets header QtWidgets/"
  "data/Video.cpp|#  include \"platform/Video.h\"|<QVideoWidget>, which brings in the Qt Widgets header QtWidgets/"
  "platform/Window.cpp|#include \"start/Startup.h\"|src/platform/Window.cpp includes \"start/Startup.h\""
  "platform/Pictures.cpp|#include <quiz/frmMain.h>|src/platform/Pictures.cpp includes <quiz/frmMain.h>"
  "platform/Files.cpp|#include \"data/Database.h\"|the platform layer is below the data layer"
  "quiz/frmInput.cpp|#include \"start/Startup.h\"|only the start includes the start"
  "data/Sets.cpp|#include \"../quiz/frmMain.h\"|src/data/Sets.cpp includes \"../quiz/frmMain.h\", a header of the window folder src/quiz")
foreach(entry IN LISTS planted)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 line)
  list(GET parts 2 expected)
  file(REMOVE "${tree}/data/Cursor2.h")
  if(name STREQUAL "data/Builder.cpp")
    file(WRITE "${tree}/data/Cursor2.h" "#pragma once\n#include <QComboBox>\n")
  endif()
  file(WRITE "${tree}/${name}" "// planted\n${line}\n")
  layers_check("${tree}" faults)
  file(REMOVE "${tree}/${name}")
  list(JOIN faults "\n" text)
  string(FIND "${text}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "The check missed '${line}' in src/${name}; it said:\n${text}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PLANTED_FAULTS}")
message(STATUS "Every planted fault was found")
