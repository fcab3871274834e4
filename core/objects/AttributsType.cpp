#include "core/objects/AttributsType.h"

#include <mutex>
#include <unordered_map>

namespace kvo {

namespace {
struct TRegistreAttributs {
  std::mutex Verrou;  // type information may be made on any thread
  std::unordered_map<const TTypeInfo*, TAttributsType> Attributs;
};
TRegistreAttributs& Registre() {
  static TRegistreAttributs registre;
  return registre;
}
}  // namespace

const TTypeInfo* AvecAttributs(const TTypeInfo* AInfos, const TAttributsType& AAttributs) {
  TRegistreAttributs& r = Registre();
  std::lock_guard verrou(r.Verrou);
  r.Attributs[AInfos] = AAttributs;
  return AInfos;
}

const TAttributsType* AttributsType(const TTypeInfo* AInfos) {
  if (!AInfos) return nullptr;
  TRegistreAttributs& r = Registre();
  std::lock_guard verrou(r.Verrou);
  auto it = r.Attributs.find(AInfos);
  return it == r.Attributs.end() ? nullptr : &it->second;
}

}  // namespace kvo
