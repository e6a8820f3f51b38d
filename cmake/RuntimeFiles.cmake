# The files the program expects beside its executable: Resources/ (the
# application pictures), Pictures/, Video/, "base dictionary/" and splash1.aif.
add_custom_target(quorvane_runtime_files ALL)
file(MAKE_DIRECTORY ${QUORVANE_RUNTIME_DIR}/Resources ${QUORVANE_RUNTIME_DIR}/Pictures
     ${QUORVANE_RUNTIME_DIR}/Video "${QUORVANE_RUNTIME_DIR}/base dictionary")
