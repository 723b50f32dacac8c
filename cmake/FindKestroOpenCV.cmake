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

if(KestroOpenCV_FOUND AND NOT TARGET Kestro::OpenCV)
    add_library(Kestro::OpenCV INTERFACE IMPORTED)
    set_target_properties(Kestro::OpenCV PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${KestroOpenCV_INCLUDE_DIR}"
        INTERFACE_LINK_LIBRARIES "${KestroOpenCV_imgcodecs_LIBRARY};${KestroOpenCV_imgproc_LIBRARY};${KestroOpenCV_core_LIBRARY}")
endif()
