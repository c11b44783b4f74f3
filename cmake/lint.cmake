# The targets `format` and `tidy`.

file(GLOB_RECURSE formatted CONFIGURE_DEPENDS src/*.[ch]pp tools/*.[ch]pp tests/*.[ch]pp
     benchmarks/*.[ch]pp)
add_custom_target(format COMMAND clang-format -i ${formatted} VERBATIM)

add_custom_target(tidy
    COMMAND run-clang-tidy -quiet -p ${PROJECT_BINARY_DIR}
            "^${PROJECT_SOURCE_DIR}/(src|tools|tests|benchmarks)/"
    USES_TERMINAL VERBATIM)
