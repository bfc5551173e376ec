#include "platform/Random.h"

namespace qv {

long double TRandomSource::Unit()
{
    // The top 53 bits as a fraction: exactly representable and always below 1.
    return static_cast<long double>(FGenerator() >> 11) * 0x1p-53L;
}

} // namespace qv
