#pragma once

#include <array>
#include <cstring>

namespace qv {

// A member function bound to its object, comparable as the pair of both, so that a
// subscriber can be removed again by naming the same object and method. An empty
// delegate (default-constructed) is false and must not be called. The object must
// outlive every call.
template <typename... TArgs>
class TDelegate {
public:
    TDelegate() = default;

    template <typename TObject>
    TDelegate(TObject& Object, void (TObject::*Method)(TArgs...)) : Object(&Object), Invoker(&Invoke<TObject>)
    {
        static_assert(sizeof(Method) <= sizeof(TMethodBytes), "member function pointer too wide");
        std::memcpy(MethodBytes.data(), &Method, sizeof(Method));
    }

    explicit operator bool() const { return Invoker != nullptr; }

    void operator()(TArgs... Args) const { Invoker(Object, MethodBytes, Args...); }

    friend bool operator==(const TDelegate&, const TDelegate&) = default;

private:
    using TMethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    template <typename TObject>
    static void Invoke(void* Object, const TMethodBytes& Bytes, TArgs... Args)
    {
        void (TObject::*method)(TArgs...) = nullptr;
        std::memcpy(&method, Bytes.data(), sizeof(method));
        (static_cast<TObject*>(Object)->*method)(Args...);
    }

    void* Object = nullptr;
    void (*Invoker)(void*, const TMethodBytes&, TArgs...) = nullptr;
    TMethodBytes MethodBytes{};
};

} // namespace qv
