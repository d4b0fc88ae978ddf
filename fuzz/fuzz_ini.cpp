// Any bytes must parse without a crash or a hang, and what we write must read back the same.
#include "gfw_ini.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GfwIniFile ini;
    ini.parse(std::string(reinterpret_cast<const char*>(data), size));
    for (const std::string& s : ini.sections()) {
        ini.get_int(s, "b", -1);
        ini.get_float(s, "d", -1.0);
        ini.get_string(s, "u", "");
    }
    GfwIniFile again;
    again.parse(ini.serialize());
    if (again.serialize() != ini.serialize()) abort();
    return 0;
}
