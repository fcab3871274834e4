#pragma once
// The name under which an older base's converter dictionary holds the
// translator of its old establishments (teachers and classes read through it).
namespace kvo {

inline constexpr const char cTranslateurEtablissementVSAvantTavrin[] = "SuppressionEtablissementVSAvantTavrin";

}  // namespace kvo
