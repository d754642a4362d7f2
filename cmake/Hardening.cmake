# Debian's full hardening, as `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` gives it:
# stack protector, fortified libc calls, format-string checks, position-independent executables,
# read-only relocations and immediate binding (and -Wdate-time, which keeps builds reproducible). Every build but the sanitizer one gets it, so what
# the tests run is what the package ships. _FORTIFY_SOURCE needs the optimizer: a Debug build
# leaves it out rather than warn (and fail under -Werror) in every file. It is undefined first in
# case the compiler predefines it at another level.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time
                    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(LINKER:-z,relro LINKER:-z,now)
