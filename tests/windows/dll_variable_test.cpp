// nTessork reached through the program's import of Tessork.dll: the one
// variable of the DLL's own image, not a copy in the program, and zero.
#include <windows.h>

#include <gtest/gtest.h>

#include "tessork.h"

namespace {

HMODULE moduleHolding(const void* address) {
    MEMORY_BASIC_INFORMATION region{};
    if (::VirtualQuery(address, &region, sizeof region) == 0) {
        return nullptr;
    }
    return static_cast<HMODULE>(region.AllocationBase);
}

TEST(DllVariable, NTessorkLivesInTessorkDll) {
    const HMODULE library = ::GetModuleHandleW(L"Tessork.dll");
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(moduleHolding(&nTessork), library);
    EXPECT_NE(moduleHolding(&nTessork), ::GetModuleHandleW(nullptr));
}

TEST(DllVariable, NTessorkIsZero) {
    EXPECT_EQ(nTessork, 0);
}

}  // namespace
