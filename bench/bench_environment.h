#pragma once

#include <QtGlobal>

// Runs a benchmark offscreen on the default data unless the caller chose otherwise. Call before
// the QApplication is made.
inline void SetUpBenchEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("VEXLORE_TEST_DATA"))
        qputenv("VEXLORE_TEST_DATA", VEXLORE_BENCH_DATA);
}
