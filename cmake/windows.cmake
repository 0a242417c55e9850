# The DLLs that users install. Each build makes the rows of its own bitness.
set(variants
    # name          bits  Scilab
    "kelbry64_2023  64    2023"
    "kelbry64_611   64    6.1.1"
    "kelbry64_61    64    6.1"
    "kelbry64_60    64    6.0"
    "kelbry611      32    6.1.1"
    "kelbry61       32    6.1"
    "kelbry60       32    6.0")

# Scilab for Windows is not needed to link against it: its import libraries come from name lists.
foreach(module api_scilab ast output_stream)
    set(names ${PROJECT_SOURCE_DIR}/cmake/imports/${module}.def)
    set(library ${PROJECT_BINARY_DIR}/import_${module}.a)
    add_custom_command(OUTPUT ${library} DEPENDS ${names}
        COMMAND ${CMAKE_DLLTOOL} --input-def ${names} --output-lib ${library})
    list(APPEND scilab_imports ${library})
endforeach()
add_custom_target(scilab_imports DEPENDS ${scilab_imports})

foreach(variant IN LISTS variants)
    separate_arguments(variant UNIX_COMMAND ${variant})
    list(POP_FRONT variant name bits scilab)
    if(bits EQUAL KELBRY_BITS)
        kelbry_add_library(${name} SCILAB ${scilab}
            SOURCES entry/windows.cpp entry/windows_runtime.cpp entry/exports.def platform/windows.cpp)
        list(APPEND KELBRY_DLLS ${name})
        add_dependencies(${name} scilab_imports)
        target_link_libraries(${name} PRIVATE ${scilab_imports})
        # The fix-up exports the 32-bit DllMain@12 under its plain name.
        target_link_options(${name} PRIVATE
            LINKER:--strip-all,--enable-stdcall-fixup,--no-insert-timestamp)
        set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${KELBRY_DIST})
    endif()
endforeach()
