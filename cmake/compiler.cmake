set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

include_directories(${PROJECT_SOURCE_DIR})

# A fused multiply-add rounds differently, and that can move a premium by a penny.
add_compile_options(-ffp-contract=off)

# Tables name only the fields that a row needs. GCC 12 sees overlaps in std::string that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror
                    -Wno-missing-field-initializers -Wno-restrict)

if(SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -Wno-maybe-uninitialized)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
