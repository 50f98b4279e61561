# calvex_source_date_epoch(SOURCE_DIR OUT_VAR): the time that stamps the
# files of the packages, in seconds since 1970: SOURCE_DATE_EPOCH when it is
# set, otherwise the time of the last commit of SOURCE_DIR, otherwise (a
# source tree without git) the time of the newest entry of the Debian
# changelog. Run at packing time, so that it follows the commit built.
function(calvex_source_date_epoch source_dir out_var)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(${out_var} $ENV{SOURCE_DATE_EPOCH} PARENT_SCOPE)
        return()
    endif()
    find_program(CALVEX_GIT_PROGRAM git)
    if(CALVEX_GIT_PROGRAM AND EXISTS ${source_dir}/.git)
        execute_process(COMMAND ${CALVEX_GIT_PROGRAM} -C ${source_dir} log -1 --format=%ct
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE failed ERROR_QUIET)
    else()
        set(failed ON)
    endif()
    if(failed)
        execute_process(COMMAND dpkg-parsechangelog -l ${source_dir}/packaging/debian/changelog
                                -S Timestamp
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE failed)
    endif()
    if(failed OR NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "No time for the packages' files: set SOURCE_DATE_EPOCH")
    endif()
    set(${out_var} ${epoch} PARENT_SCOPE)
endfunction()
