// Shows Tessork's about box and ends with what Tessork() returned, for the
// end-to-end test to find the box, close it and read the result.
#include "tessork.h"

int main() {
    return Tessork();
}
