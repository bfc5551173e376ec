#pragma once

#include "machine/BDProcessor.h"

namespace qv::test {

// A number record of eight mantissa digits from its places: the digits most significant
// first, the two-digit exponent, the sign codes.
inline TBDR Record(const char* Mantissa, int Exponent, int MantissaSign = 0, int ExponentSign = 0)
{
    TBDR r{};
    for (int i = 0; i < 8; ++i)
        r[static_cast<std::size_t>(7 - i)] = Mantissa[i] - '0';
    r[BDExponentPlace] = Exponent % 10;
    r[BDExponentPlace + 1] = Exponent / 10;
    r[BDMantissaSign] = MantissaSign;
    r[BDExponentSign] = ExponentSign;
    return r;
}

} // namespace qv::test
