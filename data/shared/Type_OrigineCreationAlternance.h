#pragma once
// How an alternation came to exist: the user's, the empty one, the yearly
// standard ones, those of a trimestrial or semestrial calendar, or the
// weekly ones made from a weekly calendar.
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationAlternance, uint8_t, OCA_Utilisateur, OCA_Vide, OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2,
         OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3, OCA_PreSiTrim_T12, OCA_PreSiTrim_T13, OCA_PreSiTrim_T23,
         OCA_PreSiSem_S1, OCA_PreSiSem_S2, OCA_Expl_Hebdo)

}  // namespace kvo
