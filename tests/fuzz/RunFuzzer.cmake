# Fuzzes one target for a bounded time: cmake -DFUZZER= -DSEEDS= -DWORK= -DARTIFACTS=
# -DSECONDS= -DMAX_LEN= -P RunFuzzer.cmake. libFuzzer adds what it finds to WORK, a copy of
# the seeds, so the seed folder stays as it is.
foreach(var FUZZER SEEDS WORK ARTIFACTS SECONDS MAX_LEN)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "RunFuzzer.cmake needs -D${var}=...")
    endif()
endforeach()

file(MAKE_DIRECTORY ${WORK} ${ARTIFACTS})
file(COPY ${SEEDS}/ DESTINATION ${WORK})
file(GLOB earlier ${ARTIFACTS}/*)

execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -max_len=${MAX_LEN} -timeout=10
                        -print_final_stats=1 -artifact_prefix=${ARTIFACTS}/ ${WORK}
                RESULT_VARIABLE result)

if(NOT result EQUAL 0)
    file(GLOB findings ${ARTIFACTS}/*)
    if(earlier)
        list(REMOVE_ITEM findings ${earlier})
    endif()
    set(how "")
    foreach(finding IN LISTS findings)
        string(APPEND how "\n  ${FUZZER} ${finding}")
    endforeach()
    if(NOT how)
        set(how "\n  (no input was saved; run ${FUZZER} ${WORK} to see it again)")
    endif()
    message(FATAL_ERROR "${FUZZER} failed (${result}). Reproduce with:${how}")
endif()
