/*
 * Gives monotonic seconds, unmoved by changes to the wall clock.
 */
#include "SteadySeconds.h"

#include <chrono>

double SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
