/*
 * Gives the fuzz targets an assertion that prints the failed condition, its place and a detail
 * text to stderr, then aborts.
 */
#pragma once
// A broken rule ends the run: libFuzzer keeps the input that broke it.
#include <QString>
#include <cstdio>
#include <cstdlib>

// The detail is evaluated only on failure, so an expression that builds it costs passing checks
// nothing; the do-while makes the macro a single statement.
#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: %s\n  %s\n", __FILE__, __LINE__, #condition,              \
                         qUtf8Printable(QString(detail)));                                         \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
