/*
 * Registers the two assembler classes that definition files can name, the B3-34 family first.
 */
#include "program/AssemblerClasses.h"

#include "program/AssemblerB321.h"
#include "program/AssemblerB334.h"

namespace qv {

void RegisterAssemblerClasses(TAssemblerRegistry& Registry)
{
    // The entries are static so that they outlive this call, whatever the registry keeps of them.
    // The captureless lambdas convert to the Create function pointer.
    static const TAssemblerClass b334{TAssemblerB334::StaticClassName,
                                      [] { return std::unique_ptr<TAssembler>(std::make_unique<TAssemblerB334>()); }};
    static const TAssemblerClass b321{TAssemblerB321::StaticClassName,
                                      [] { return std::unique_ptr<TAssembler>(std::make_unique<TAssemblerB321>()); }};
    Registry.Register(b334);
    Registry.Register(b321);
}

} // namespace qv
