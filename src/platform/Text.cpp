#include "platform/Text.h"

namespace qv {

std::string_view TrimBlanks(std::string_view Text)
{
    while (!Text.empty() && static_cast<unsigned char>(Text.front()) <= ' ')
        Text.remove_prefix(1);
    while (!Text.empty() && static_cast<unsigned char>(Text.back()) <= ' ')
        Text.remove_suffix(1);
    return Text;
}

bool SameName(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
        return false;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (UpperAscii(A[i]) != UpperAscii(B[i]))
            return false;
    return true;
}

std::string UpperAscii(std::string_view Text)
{
    std::string upper(Text);
    for (char& c : upper)
        c = UpperAscii(c);
    return upper;
}

} // namespace qv
