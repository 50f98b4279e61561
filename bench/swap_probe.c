/* Preloaded into the game by bench/game_idle_bench.sh: counts buffer swaps
 * and notes when the first and the last happened, without changing the game.
 * Writes "FIRST LAST SWAPS" (times in CLOCK_REALTIME seconds) to the file
 * named by CALVEX_SWAP_PROBE when the process exits. When CALVEX_SWAP_COUNT
 * names a file, every swap also writes the count so far at its start, so
 * that a running game's frames can be counted over any stretch of time. */
#define _GNU_SOURCE /* NOLINT(bugprone-reserved-identifier): asks glibc for RTLD_NEXT */
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double firstSwap = 0;
static double lastSwap = 0;
static unsigned long swaps = 0;
static int countFile = -1;

static void report(void) {
    const char* path = getenv("CALVEX_SWAP_PROBE");
    FILE* out = path != NULL ? fopen(path, "w") : NULL;
    if (out == NULL) {
        return;
    }
    fprintf(out, "%.6f %.6f %lu\n", firstSwap, lastSwap, swaps);
    fclose(out);
}

/* A fixed width, so that each count overwrites the one before whole. */
static void writeCount(void) {
    char text[24];
    const int length = snprintf(text, sizeof text, "%20lu\n", swaps);
    if (countFile >= 0 && pwrite(countFile, text, (size_t)length, 0) != length) {
        countFile = -1;
    }
}

void SDL_GL_SwapWindow(void* window) {
    static void (*realSwap)(void*) = NULL;
    if (realSwap == NULL) {
        realSwap = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
        atexit(report);
        const char* countPath = getenv("CALVEX_SWAP_COUNT");
        if (countPath != NULL) {
            countFile = open(countPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
    }
    realSwap(window);
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    lastSwap = (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
    if (swaps++ == 0) {
        firstSwap = lastSwap;
    }
    writeCount();
}
