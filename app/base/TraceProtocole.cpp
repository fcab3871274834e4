#include "app/base/TraceProtocole.h"

namespace kvo {

namespace {
TXiTraceProtocole* GTraceProtocole = nullptr;
}  // namespace

void CreerTraceProtocole() {
  LibererTraceProtocole();
  GTraceProtocole = TXiTraceProtocole::CreerTableIndexee();
}

void LibererTraceProtocole() { FreeAndNil(GTraceProtocole); }

TypeTraceProtocole* TraceProtocole() { return GTraceProtocole ? &GTraceProtocole->ArticleCourant() : nullptr; }

TXiTraceProtocole* TableTraceProtocole() { return GTraceProtocole; }

void FinaliserModule_TraceProtocole() { LibererTraceProtocole(); }

}  // namespace kvo
