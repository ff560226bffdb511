# Checks that no file includes a header from a folder above its own.
#
#   cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
#
# The folders, lowest first:
#   platform < memory < link < linkwindows < channels, options, signalling,
#   alignment < shell < app
# link/ is the exchange engine; linkwindows/ the windows over it.
# A folder may include from its own folder and from every folder below it.
# channels, options, signalling and alignment stand side by side: none of them
# includes from another. The tests of a folder (tests/<folder>/) are held to
# their folder's rule; tests/support serves every folder and is not checked.
# Every offence is listed with its file, line and include, and the script
# fails if there is one.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: pass -DSOURCE_DIR=<the source tree>")
endif()

set(layer_platform 0)
set(layer_memory 1)
set(layer_link 2)
set(layer_linkwindows 3)
set(layer_channels 4)
set(layer_options 4)
set(layer_signalling 4)
set(layer_alignment 4)
set(layer_shell 5)
set(layer_app 6)
set(folders platform memory link linkwindows channels options signalling alignment shell app)

# May a file of folder `from` include a header of folder `to`?
function(may_include from to result)
  if(from STREQUAL to)
    set(${result} TRUE PARENT_SCOPE)
  elseif(layer_${to} LESS layer_${from})
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(offences "")
set(checked 0)
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
    message(FATAL_ERROR "CheckLayers: no folder ${SOURCE_DIR}/${folder}")
  endif()
  file(GLOB files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp
                  ${SOURCE_DIR}/tests/${folder}/*.h ${SOURCE_DIR}/tests/${folder}/*.cpp)
  foreach(path ${files})
    math(EXPR checked "${checked} + 1")
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${path})
    file(STRINGS ${path} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      # "folder/Header.h", <folder/Header.h> or "../folder/Header.h", for the
      # program's own folders.
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<](\\.\\./)*([a-z]+)/([^\">]+)[\">]")
        set(to ${CMAKE_MATCH_2})
        set(header "${CMAKE_MATCH_2}/${CMAKE_MATCH_3}")
        if(DEFINED layer_${to})
          may_include(${folder} ${to} allowed)
          if(NOT allowed)
            list(APPEND offences "${shown}:${number}: ${folder}/ includes ${header} from ${to}/")
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "CheckLayers: no source file found under ${SOURCE_DIR}")
endif()
if(offences)
  list(LENGTH offences count)
  list(JOIN offences "\n  " listed)
  message(FATAL_ERROR "${count} include(s) reach a folder above their own:\n  ${listed}")
endif()
message(STATUS "CheckLayers: ${checked} files, every include from its own layer or below")
