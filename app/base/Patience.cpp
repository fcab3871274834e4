#include "app/base/Patience.h"

#include "core/objects/ObjetInterfacable.h"

namespace kvo {

namespace {

// The window of a program without screen: it shows nothing.
class TPatienceMuette : public TObjetInterfacable, public IProgression {
  KVO_CLASS(TPatienceMuette, TObjetInterfacable)
  KVO_IMPLEMENTS(IProgression)

 public:
  explicit TPatienceMuette(TVHPatienceOptions AOptions) : TObjetInterfacable(true), FOptions(AOptions) {}
  void SetChangeTitre(const QString&) override {}
  void SetValeur(int32_t) override {}
  void SetValeurMax(int32_t) override {}
  void Progresser() override {}
  void Afficher() override {}
  void Masquer() override {}
  TVHPatienceOptions GetOptions() override { return FOptions; }
  void SetOptions(TVHPatienceOptions AOptions) override { FOptions = AOptions; }

 protected:
  ~TPatienceMuette() override = default;

 private:
  TVHPatienceOptions FOptions;
};

}  // namespace

void CreerPatience(const QString& ATexte, TVHPatienceOptions AOptions, bool AAfficher, IPtr<IProgression>& APatience) {
  APatience = nullptr;
  if (IPtr<IFabriquePatience> f = GetFabriquePatience()) APatience = f->CreerPatience(ATexte, AOptions);
  if (!APatience) APatience = IPtr<IProgression>(Create<TPatienceMuette>(AOptions));
  if (AAfficher) APatience->Afficher();
}

void LibererPatience(IPtr<IProgression>& APatience) {
  if (!APatience) return;
  IPtr<IProgression> p = std::move(APatience);
  APatience = nullptr;
  p->Masquer();
}

}  // namespace kvo
