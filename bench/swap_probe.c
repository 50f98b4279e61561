/* Preloaded into the game by bench/game_idle_bench.sh: counts buffer swaps
 * and notes when the first and the last happened, without changing the game.
 * Writes "FIRST LAST SWAPS" (times in CLOCK_REALTIME seconds) to the file
 * named by CALVEX_SWAP_PROBE when the process exits. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double firstSwap = 0;
static double lastSwap = 0;
static unsigned long swaps = 0;

static void report(void) {
    const char* path = getenv("CALVEX_SWAP_PROBE");
    FILE* out = path != NULL ? fopen(path, "w") : NULL;
    if (out == NULL) {
        return;
    }
    fprintf(out, "%.6f %.6f %lu\n", firstSwap, lastSwap, swaps);
    fclose(out);
}

void SDL_GL_SwapWindow(void* window) {
    static void (*realSwap)(void*) = NULL;
    if (realSwap == NULL) {
        realSwap = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
        atexit(report);
    }
    realSwap(window);
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    lastSwap = (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
    if (swaps++ == 0) {
        firstSwap = lastSwap;
    }
}
