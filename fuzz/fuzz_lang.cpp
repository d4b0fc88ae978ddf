// A language file of any bytes loads without a crash or a hang.
#include "gfw_strings.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (!f) return 0;
    GfwStringMgr mgr;
    mgr.load_stream(f);
    fclose(f);
    for (int n : {0, 5, 100, 999}) {
        if (mgr.hasString(n)) mgr.getString(n);
    }
    return 0;
}
