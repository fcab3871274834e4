#pragma once
// The start-up of every layer: the module lists in layer order (each lower
// layer's units initialised before the higher ones, which register there the
// services the lower ones declare), finalised in reverse.
namespace kvo {

void InitialiserModulesProgramme();
void FinaliserModulesProgramme() noexcept;

}  // namespace kvo
