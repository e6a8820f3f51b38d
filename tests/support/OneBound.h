#pragma once
// Read ahead of every test source (the build puts it first): a QTRY_ wait
// that runs out fails after its one bound. Qt's own macros then wait twice
// as long again to say how long the condition would have taken, so a row
// that fails ends three bounds later and a class with two such rows runs
// into its time limit, its messages buried.
#include <QtTest/qtestcase.h>

#undef QTRY_TIMEOUT_DEBUG_IMPL
#define QTRY_TIMEOUT_DEBUG_IMPL(expr, timeoutValue, step)
