#pragma once
// The timetable application's information: the application object registers
// it at start under this interface (and under IInformationApplication);
// screens, exports and the automatic tasks fetch it here.
//
//   if (IPtr<IInformationApplicationKVO> i = GetInformationApplicationKVO()) ... i->GetVersion() ...
#include "core/objects/I_InformationApplication.h"

namespace kvo {

KVO_INTERFACE(IInformationApplicationKVO, IInformationApplication, "{C1A3E9B5-ABDF-45B2-AC73-C761B1C3C876}")
};

// Nil when the application has not registered it.
inline IPtr<IInformationApplicationKVO> GetInformationApplicationKVO() { return ExtensionDe<IInformationApplicationKVO>(); }

}  // namespace kvo
