#pragma once

// A member function bound to its object, comparable as the pair of both, so that a
// subscriber can be removed again by naming the same object and method. Each method gets
// a small calling function of its own, so equal methods give equal delegates and nothing
// about the member-function pointer itself is stored. An empty delegate
// (default-constructed) is false and must not be called. The object must outlive every
// call.

namespace qv {

template <typename... TArgs>
class TDelegate {
public:
    TDelegate() = default;

    template <auto Method, typename TObject>
    static TDelegate Of(TObject& Object)
    {
        return TDelegate(&Object, [](void* Target, TArgs... Args) {
            (static_cast<TObject*>(Target)->*Method)(Args...);
        });
    }

    explicit operator bool() const { return FCode != nullptr; }
    void operator()(TArgs... Args) const { FCode(FObject, Args...); }
    bool operator==(const TDelegate&) const = default;

private:
    using TCode = void (*)(void*, TArgs...);
    TDelegate(void* Object, TCode Code) : FObject(Object), FCode(Code) {}

    void* FObject = nullptr;
    TCode FCode = nullptr;
};

} // namespace qv
