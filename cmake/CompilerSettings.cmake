# SPDX-License-Identifier: GPL-3.0-or-later
# One INTERFACE target that every Ostrelin target links: the language standard, the warnings
# (treated as errors) and the hardening defines.
add_library(ostrelin_settings INTERFACE)
target_compile_features(ostrelin_settings INTERFACE cxx_std_20)
target_compile_options(ostrelin_settings INTERFACE -Wall -Wextra -Wpedantic -Werror)
# g++ 12 reports -Wrestrict wrongly on string concatenations at -O2 and above (GCC bug 105329).
target_compile_options(ostrelin_settings INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
target_compile_definitions(ostrelin_settings INTERFACE
    _GLIBCXX_ASSERTIONS
    $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>
    QT_NO_CAST_FROM_ASCII
    QT_STRICT_ITERATORS
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
# MinGW's C library has no checked string functions of its own: _FORTIFY_SOURCE takes them from
# GCC's libssp.
if(MINGW)
    target_link_libraries(ostrelin_settings INTERFACE $<$<NOT:$<CONFIG:Debug>>:ssp>)
endif()

# Hardening, as Debian builds its packages: position-independent executables, a stack
# protector and stack-clash checks, control-flow protection on x86, and a relocation table made
# read-only after start-up with every symbol bound at load time (full RELRO).
option(OSTRELIN_HARDEN "Build hardened executables (PIE, stack protector, full RELRO)" ON)
if(OSTRELIN_HARDEN AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT WIN32)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    target_compile_options(ostrelin_settings INTERFACE -fstack-protector-strong
                                                       -fstack-clash-protection)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
        target_compile_options(ostrelin_settings INTERFACE -fcf-protection)
    endif()
    target_link_options(ostrelin_settings INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()

if(OSTRELIN_SANITIZE)
    target_compile_options(ostrelin_settings INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(ostrelin_settings INTERFACE -fsanitize=address,undefined)
endif()

# The libraries under a fuzz target are instrumented for coverage; the targets add the driver.
if(OSTRELIN_BUILD_FUZZ)
    target_compile_options(ostrelin_settings INTERFACE -fsanitize=fuzzer-no-link)
endif()

# The code that runs while the window program starts is laid out together at the head of its
# code. The system maps a program's code into memory in blocks of 64 kB as it is first run:
# start-up code spread over the whole program maps nearly all of it, while gathered it maps a
# fifth. The list (cmake/StartUpOrder.ld, remade by bench/startup_order.sh) names each function
# by its section; a function it names that the code no longer has is passed over, and one it
# lacks stays where it was, so an old list costs memory only, never behaviour.
set(OSTRELIN_STARTUP_ORDER "${CMAKE_CURRENT_LIST_DIR}/StartUpOrder.ld")
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT WIN32 AND NOT APPLE)
    target_compile_options(ostrelin_settings INTERFACE -ffunction-sections)
    set(OSTRELIN_ORDER_STARTUP ON)
endif()
function(ostrelin_order_startup target)
    if(OSTRELIN_ORDER_STARTUP)
        target_link_options(${target} PRIVATE "LINKER:-T,${OSTRELIN_STARTUP_ORDER}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${OSTRELIN_STARTUP_ORDER}")
    endif()
endfunction()
