#pragma once

#include <ctime>

// The monotonic clock in nanoseconds: the same clock in the benchmark and in
// the programs it starts.
inline long long monotonicNanoseconds()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}
