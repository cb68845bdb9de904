# Read by cpack before it packages. Without dpkg-shlibdeps cpack would leave out the
# dependencies on the libraries the programs link and still succeed.
if(CPACK_GENERATOR STREQUAL "DEB")
    cmake_policy(PUSH)
    cmake_policy(SET CMP0109 NEW) # a program is found only where it may be run
    find_program(QUORVANE_DPKG_SHLIBDEPS dpkg-shlibdeps)
    find_program(QUORVANE_FILE file)
    cmake_policy(POP)
    if(NOT QUORVANE_DPKG_SHLIBDEPS OR NOT QUORVANE_FILE)
        message(FATAL_ERROR "Making the Debian packages needs dpkg-shlibdeps and file, which find "
            "the packages of the libraries the programs link. Install them with: "
            "apt-get install dpkg-dev file")
    endif()
endif()
