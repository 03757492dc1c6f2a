# Compiler and linker settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Paths are hashed relative to the checkout, so a clone in another folder hits the same cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Records are built with designated initialisers that name only what differs.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(MEJA_CHECK)
  add_compile_options(-Werror -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  # Every command sent or heard is held against the command tables, and every HTTP call and every
  # read of its answer against the HTTP catalog.
  add_compile_definitions(MEJA_CHECKS_WIRE)
  # Relocating what the sanitizers add would slow the start of every test process.
  add_link_options(-fsanitize=address,undefined -no-pie)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # When it optimises, GCC 12 sees overlaps inside std::string that cannot happen (its bug 105329).
  add_compile_options(-Wno-restrict)
endif()
