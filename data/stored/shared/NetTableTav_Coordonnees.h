#pragma once
// The stored contact details ("COORDONNEES", in the single file only), field
// by field in their 19-field order; town, department and country are
// optional references by ident. Grade-book files before 12.0.0.0 hold none.
#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_Coordonnees.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

struct TypeNetCoordonnees {
  static constexpr bool cFixe = false;
  // Ident, five counts, three idents, a flag, three counts, a flag, two
  // counts, two flags, a count.
  static constexpr int32_t cTaille = 64;
  uint32_t Ident = 0;
  QString Adresse1;
  QString Adresse2;
  QString Adresse3;
  QString Adresse4;
  QString CodePostal;
  uint32_t IdentVille = 0;
  uint32_t IdentDepartement = 0;
  uint32_t IdentPays = 0;
  bool AdressePrivee = false;
  QString TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  bool SMSAutorise = false;
  QString AutreTelephone;
  QString EMail;
  bool EMailAutorise = false;
  bool CourrierPapierAutorise = false;
  QString SiteInternet;
  static void Lire(IFormatter* AFormatter, TypeNetCoordonnees& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetCoordonnees& ANet);
};

using TNetCoordonnees_Base = TNetXiTavType<TypeCoordonnees, TypeNetCoordonnees>;

class TNetCoordonnees : public TNetCoordonnees_Base {
  KVO_CLASS(TNetCoordonnees, TNetCoordonnees_Base)

 public:
  using TNetCoordonnees_Base::TNetCoordonnees_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetCoordonnees& ANet, TypeCoordonnees& AArticle, TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeCoordonnees& AArticle, TypeNetCoordonnees& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetCoordonnees() override = default;
};

// One layout for every file; created with 12.0.0.0 in grade-book files.
struct TInstanciateurCoordonnees {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
