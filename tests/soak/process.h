#pragma once
// Small helpers of the soak, the memory test and the long runs.

#include <QCoreApplication>
#include <cstdio>

namespace soak {

// Runs what is pending, including the deletions that unloaded screens left for the next turn.
inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The process's resident memory in kB.
inline long residentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

}  // namespace soak
