#pragma once
// The stored establishments ("ETABLISSEMENT", in the single file only),
// field by field: the usage set is written after the kind's ident, as one
// byte. Contact details, kind and zone are optional references by ident.
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_Etablissement.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

struct TypeNetEtablissement {
  static constexpr bool cFixe = false;
  // Ident, three counts, two idents, the usage byte, two counts, an ident, the status.
  static constexpr int32_t cTaille = 41;
  uint32_t Ident = 0;
  QString Nom;
  QString Abreviation;
  QString Sigle;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentGenreEtablissement = 0;
  TypeUtilisationsEtablissement Utilisation{};
  QString NumeroRNE;
  QString Academie;
  uint32_t IdentZone = 0;
  TypeStatutEtablissement Statut = TypeStatutEtablissement::SE_Public;
  static void Lire(IFormatter* AFormatter, TypeNetEtablissement& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetEtablissement& ANet);
};

using TNetEtablissement_Base = TNetXiTavType<TypeEtablissement, TypeNetEtablissement>;

class TNetEtablissement : public TNetEtablissement_Base {
  KVO_CLASS(TNetEtablissement, TNetEtablissement_Base)

 public:
  using TNetEtablissement_Base::TNetEtablissement_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetEtablissement& ANet, TypeEtablissement& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeEtablissement& AArticle, TypeNetEtablissement& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetEtablissement() override = default;
};

// One layout for every file; no built-in article.
struct TInstanciateurEtablissement {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
