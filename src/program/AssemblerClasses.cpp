#include "program/AssemblerClasses.h"

#include "program/AssemblerB334.h"

namespace qv {

void RegisterAssemblerClasses(TAssemblerRegistry& Registry)
{
    Registry.Register({TAssemblerB334::StaticClassName, [] { return std::unique_ptr<TAssembler>(std::make_unique<TAssemblerB334>()); }});
}

} // namespace qv
