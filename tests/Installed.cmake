# Installs the build into a folder of its own, and runs the installed programs from elsewhere: they must find their content
# beside themselves, not in the source or build tree.
# cmake -D BUILD=<build folder> -D PREFIX=<install folder> -P Installed.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

foreach(command "brennock --version" "brennock-content check")
    separate_arguments(arguments UNIX_COMMAND ${command})
    list(POP_FRONT arguments program)
    execute_process(COMMAND ${PREFIX}/bin/${program} ${arguments} WORKING_DIRECTORY / RESULT_VARIABLE result
        OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The installed '${command}' failed (${result}):\n${output}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
