# BLAKE3 is built from the C sources that Debian's librust-blake3-dev installs
# into its cargo registry; nothing of it lives in this repository.
file(GLOB _blake3_dirs LIST_DIRECTORIES true "/usr/share/cargo/registry/blake3-*/c")
list(SORT _blake3_dirs COMPARE NATURAL ORDER DESCENDING)
list(GET _blake3_dirs 0 BLAKE3_C_DIR)
if(NOT BLAKE3_C_DIR OR NOT EXISTS "${BLAKE3_C_DIR}/blake3.h")
    message(FATAL_ERROR "BLAKE3 C sources not found: install librust-blake3-dev")
endif()
message(STATUS "BLAKE3 sources: ${BLAKE3_C_DIR}")

set(_blake3_srcs "${BLAKE3_C_DIR}/blake3.c" "${BLAKE3_C_DIR}/blake3_dispatch.c" "${BLAKE3_C_DIR}/blake3_portable.c")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|amd64")
    enable_language(ASM)
    list(APPEND _blake3_srcs
        "${BLAKE3_C_DIR}/blake3_sse2_x86-64_unix.S"
        "${BLAKE3_C_DIR}/blake3_sse41_x86-64_unix.S"
        "${BLAKE3_C_DIR}/blake3_avx2_x86-64_unix.S"
        "${BLAKE3_C_DIR}/blake3_avx512_x86-64_unix.S")
    add_library(kestro_blake3 STATIC ${_blake3_srcs})
else()
    add_library(kestro_blake3 STATIC ${_blake3_srcs})
    target_compile_definitions(kestro_blake3 PRIVATE BLAKE3_NO_SSE2 BLAKE3_NO_SSE41 BLAKE3_NO_AVX2 BLAKE3_NO_AVX512)
endif()
set_target_properties(kestro_blake3 PROPERTIES POSITION_INDEPENDENT_CODE ON C_STANDARD 99)
target_include_directories(kestro_blake3 SYSTEM PUBLIC "${BLAKE3_C_DIR}")
