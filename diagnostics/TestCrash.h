#pragma once

// For the end-to-end test of crash dumps: when ZEMKO_TEST_CRASH_AFTER_START is
// set, the process crashes (a write through a null pointer) that many
// milliseconds after the event loop started.
void scheduleTestCrashFromEnvironment();
