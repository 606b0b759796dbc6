# An insurer is a folder raters/<insurer>/ whose <insurer>.hpp lists its schemes.
set(insurers ${INSURERS})
if(NOT insurers)
  file(GLOB insurers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/raters
       ${PROJECT_SOURCE_DIR}/raters/*)
  list(FILTER insurers EXCLUDE REGEX "\\.")
endif()

set(INSURER_INCLUDES "")
set(INSURER_SCHEMES "")
foreach(insurer ${insurers})
  string(APPEND INSURER_INCLUDES "#include \"raters/${insurer}/${insurer}.hpp\"\n")
  string(APPEND INSURER_SCHEMES "    ${insurer}::SCHEMES,\n")
endforeach()
configure_file(cmake/insurers.hpp.in generated/raters/insurers.hpp @ONLY)

# rate_set(set PROGRAM name): the targets raters_<set> and engine_<set>, and the program.
function(rate_set set)
  cmake_parse_arguments(ARG "" "PROGRAM" "" ${ARGN})
  string(TOUPPER ${set} letter)
  add_library(rate_set_${set} INTERFACE)
  target_compile_definitions(rate_set_${set} INTERFACE "RATE_SET_LETTER='${letter}'")
  target_include_directories(rate_set_${set} INTERFACE ${PROJECT_BINARY_DIR}/generated)

  list(TRANSFORM insurers PREPEND raters/ OUTPUT_VARIABLE folders)
  folder_library(raters_${set} FOLDER ${folders} USES rating rate_set_${set})
  folder_library(engine_${set} FOLDER engine USES raters_${set} summary)
  add_program(${ARG_PROGRAM} engine engine_${set})
endfunction()
