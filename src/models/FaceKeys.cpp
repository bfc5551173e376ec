/*
 * Finds a model's face keys by class name in a registry that RegisterModelClasses fills once, on
 * the first call.
 */
#include "models/FaceKeys.h"

#include "models/ModelClasses.h"

namespace qv {

const TFaceKeys* FindFaceKeys(std::string_view ClassName)
{
    static const TMachineRegistry models = [] {
        TMachineRegistry registry;
        RegisterModelClasses(registry);
        return registry;
    }();
    const TMachineClass* found = models.Find(ClassName);
    return found ? found->Face : nullptr;
}

} // namespace qv
