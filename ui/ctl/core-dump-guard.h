#pragma once

// Keeps this process's memory out of core files from now on, as it is about
// to hold a secret: a crash must not leave the bind password on disk. One
// implementation per platform, chosen by CMake.
void forbidCoreDumps();
