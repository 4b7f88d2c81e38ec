if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} destroys temporaries inside co_await twice, which would "
                      "corrupt the game. Build with Clang 19: run ./play, or cmake --preset release.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Without fused multiply-adds, float results are the same on x86 and Arm.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers
                    "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Builds a target from every source file below a folder, on top of the one precompiled header.
function(foilbound_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  # foilbound_sources(target folder EXCLUDE regex) leaves out the files that match, such as a program's main.
  cmake_parse_arguments(PARSE_ARGV 2 option "" "EXCLUDE" "")
  if(option_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${option_EXCLUDE}")
  endif()
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PUBLIC common)
  target_precompile_headers(${target} REUSE_FROM common)
endfunction()
