#pragma once
// Shared by every fuzz target: process set-up inside a temporary home, and the
// check that stops the run when an invariant breaks.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Once per process: data and config folders in a fresh temporary directory, test-mode
// standard paths and an application object. Safe to call on every input.
void fuzzSetUp();

// A folder of the temporary home that targets may fill and empty as they like.
QString fuzzScratchDir();

// Called with the input when a check fails (the replay driver saves it); may be null.
using FuzzFailureHook = void (*)();
void setFuzzFailureHook(FuzzFailureHook hook);

[[noreturn]] void fuzzFail(const char* what, const char* file, int line);

// Stops the process (a crash for libFuzzer, a failed test for the replay driver).
#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            fuzzFail(#cond, __FILE__, __LINE__);                                                                       \
    } while (0)
