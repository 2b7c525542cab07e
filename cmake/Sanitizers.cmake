# Checked builds, each in a build folder of its own (the Makefile drives them):
#   NUMIVO_SANITIZE  every target with AddressSanitizer and UndefinedBehaviorSanitizer
#   NUMIVO_FUZZ      the same with clang, plus the libFuzzer targets of fuzz/
option(NUMIVO_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(NUMIVO_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(NUMIVO_SANITIZE OR NUMIVO_FUZZ)
  # Any finding stops the program, so a test or a fuzz run fails on it.
  set(NUMIVO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${NUMIVO_SANITIZER_FLAGS} -g)
  add_link_options(${NUMIVO_SANITIZER_FLAGS})
endif()

if(NUMIVO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage for the fuzzer in every library; the fuzz targets link its driver.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
