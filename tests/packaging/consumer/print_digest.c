/* A program of a library user: prints the MD5 digest of the file named on
 * its command line through Tessork, as md5sum prints it. Built against an
 * installed Tessork, once through pkg-config and once through CMake. */
#include <stdio.h>
#include <tessork.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    printf("%s  %s\n", MDFile(argv[1]), argv[1]);
    return 0;
}
