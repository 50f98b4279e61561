// nTessork, the library's one exported variable: zero, and read or written by
// nothing in the library. The library has no load or unload work: it defines
// no static constructors or destructors.
#include "tessork.h"

#include <cstdint>
std::int32_t nTessork = 0;
