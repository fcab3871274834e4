#pragma once
// The trace of the network orders exchanged with peers (when, which order,
// with whom, which way), an in-memory table reached through its window. One
// instance for the process, made at start-up; nothing writes into it in the
// single-user edition.
#include <netinet/in.h>

#include <cstddef>
#include <cstdint>

#include "core/objects/ChaineCourte.h"
#include "core/rtl/DateTime.h"
#include "core/tables/XiClientServeur.h"

namespace kvo {

struct TypeTraceProtocole {
  TDateTime LaDate;
  uint32_t OrdreID;
  TypeChaineCourte50 OrdreStr;
  sockaddr_in Adresse;
  int32_t IdentClient;
  bool EnEmission;
};
static_assert(sizeof(TypeTraceProtocole) == 144);
static_assert(offsetof(TypeTraceProtocole, OrdreStr) == 12 && offsetof(TypeTraceProtocole, Adresse) == 116);
static_assert(offsetof(TypeTraceProtocole, IdentClient) == 132 && offsetof(TypeTraceProtocole, EnEmission) == 136);
// The address has no field information: it is never a key.
KVO_RECORD(TypeTraceProtocole, KVO_FIELD(LaDate), KVO_FIELD(OrdreID), KVO_FIELD(OrdreStr), KVO_FIELD(IdentClient),
           KVO_FIELD(EnEmission))
inline const char* KvoUniteType(const TypeTraceProtocole*) { return "TraceProtocole"; }

class TXiTraceProtocole : public TXiClientServeur<TypeTraceProtocole> {
  KVO_CLASS(TXiTraceProtocole, TXiClientServeur<TypeTraceProtocole>)

 public:
  // By date, earliest first.
  TXiTraceProtocole() { FIndex1 = CreerIndex(false, {"LaDate"}, 1); }
  static TXiTraceProtocole* CreerTableIndexee() { return Create<TXiTraceProtocole>(); }
  TIndexComparaison<TypeTraceProtocole>* FIndex1;

 protected:
  ~TXiTraceProtocole() override = default;
};

// Frees the trace there is, then makes a new one.
void CreerTraceProtocole();
void LibererTraceProtocole();
// The window of the process's trace (the procedural table interface reaches
// the table through it); nil when there is none.
TypeTraceProtocole* TraceProtocole();
TXiTraceProtocole* TableTraceProtocole();

void FinaliserModule_TraceProtocole();

}  // namespace kvo
