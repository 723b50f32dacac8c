# Debian's split OpenCV packages ship neither a CMake config nor a pkg-config
# file; find the three modules we use by hand.
find_path(KestroOpenCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4)
foreach(mod core imgproc imgcodecs)
    find_library(KestroOpenCV_${mod}_LIBRARY NAMES opencv_${mod})
endforeach()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(KestroOpenCV REQUIRED_VARS
    KestroOpenCV_INCLUDE_DIR KestroOpenCV_core_LIBRARY
    KestroOpenCV_imgproc_LIBRARY KestroOpenCV_imgcodecs_LIBRARY)

# Kestro::OpenCV is what the engine links: core and imgproc. The image codecs
# (Kestro::OpenCVCodecs) bring some 140 libraries with them; only the image
# codec module links them, and the program opens it when it first decodes.
if(KestroOpenCV_FOUND AND NOT TARGET Kestro::OpenCV)
    add_library(Kestro::OpenCV INTERFACE IMPORTED)
    set_target_properties(Kestro::OpenCV PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${KestroOpenCV_INCLUDE_DIR}"
        INTERFACE_LINK_LIBRARIES "${KestroOpenCV_imgproc_LIBRARY};${KestroOpenCV_core_LIBRARY}")
    add_library(Kestro::OpenCVCodecs INTERFACE IMPORTED)
    set_target_properties(Kestro::OpenCVCodecs PROPERTIES
        INTERFACE_LINK_LIBRARIES "${KestroOpenCV_imgcodecs_LIBRARY};Kestro::OpenCV")
endif()
