/* A C program built from the Tessork SDK alone and bound to Tessork.dll by
 * its import library: it reads nTessork through the import, checks that the
 * variable lives in the DLL's image, and prints the digest of the file named
 * on its command line. Ends with 0 when all of that worked. */
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "tessork.h"

static HMODULE moduleHolding(const void* address) {
    MEMORY_BASIC_INFORMATION region;
    if (VirtualQuery(address, &region, sizeof region) == 0) {
        return NULL;
    }
    return (HMODULE)region.AllocationBase;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: sdk_client FILE\n");
        return 2;
    }
    if (nTessork != 0) {
        fprintf(stderr, "nTessork is %ld, not 0\n", (long)nTessork);
        return 1;
    }
    if (moduleHolding(&nTessork) != GetModuleHandleW(L"Tessork.dll")) {
        fprintf(stderr, "nTessork is not the variable of Tessork.dll\n");
        return 1;
    }
    const char* digest = MDFile(argv[1]);
    printf("%s\n", digest);
    return strlen(digest) == 32 ? 0 : 1;
}
